#include "scenes/records.h"

namespace coralwend::scenes {

// A tyrannosaurus under the smoking volcano. The pterosaur flies off in front of the frame.
const board::puzzlecontent puzzle3{
    .picture = "puzzle3",
    .backdrop = "volcano.jpg",
    .soundbutton = board::roar(),
    .flags = {.showtrex = true, .showstego = true, .showpter = true, .volcanosmoke = true},
    .cast = {leaves(), creature(stego, {169, 158}, {0.5, 0.5}), creature(trex, {364, 199}),
             creature(pter, {185, 49}, {-0.6, 0.6}), plume()},
    .completionorder = {stego, pter, trex, leavescover},
    .framestack = {.celebrating = {leavescover, frame, backbutton, pter, soundbutton}},
    .motions = {pterflight(0.4)},
};

} // namespace coralwend::scenes
