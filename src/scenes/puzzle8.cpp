#include "scenes/records.h"

namespace coralwend::scenes {

// A triceratops in the falling snow, and an apatosaurus far off on the ridge.
const board::puzzlecontent puzzle8{
    .picture = "puzzle8",
    .backdrop = "arctic.jpg",
    .soundbutton = board::roar(),
    .flags = {.showtriceratops = true, .showapato = true, .arcticsnow = true},
    .cast = {creature(triceratops, {291, 211}), creature(apato, {177, 16}, {0.15, 0.15}), snow()},
    .completionorder = {triceratops, apato},
};

} // namespace coralwend::scenes
