#include "scenes/records.h"

namespace coralwend::scenes {

// One large apatosaurus on the hill.
const board::puzzlecontent puzzle7{
    .picture = "puzzle7",
    .backdrop = "hill.jpg",
    .soundbutton = board::roar(),
    .flags = {.showapato = true},
    .cast = {creature(apato, {284, 204})},
    .completionorder = {apato},
};

} // namespace coralwend::scenes
