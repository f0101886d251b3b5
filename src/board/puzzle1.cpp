#include "board/puzzlecontent.h"

namespace coralwend::board {

using enum Element;

// Three plant-eaters in the marsh.
const puzzlecontent puzzle1{
    .picture = "puzzle1",
    .backdrop = "marsh.jpg",
    .soundbutton = roar(),
    .flags = {.showstego = true, .showtriceratops = true, .showbrach = true},
    .cast = {creature(stego, {143, 227}), creature(triceratops, {408, 206}, {0.5, 0.5}),
             creature(brach, {220, 93})},
    .completionorder = {triceratops, stego, brach},
    .framestack = frameAndBackButton(),
};

} // namespace coralwend::board
