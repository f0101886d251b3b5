#include "scenes/records.h"

namespace coralwend::scenes {

// The long train passes the volcano, in front of an apatosaurus and behind the leaves.
const board::puzzlecontent puzzle10{
    .picture = "puzzle10",
    .backdrop = "volcano.jpg",
    .soundbutton = board::whistle(),
    .flags = withLongTrain({.showapato = true, .volcanosmoke = true}),
    .cast = {leaves(), trackAt(294), longTrain({600, 232}), creature(apato, {319, 178}),
             offstage(creature(triceratops, {296, 222}, {0.5, 0.5})), plume()},
    .startorder = apatoFirst(),
    .completionorder = longTrainBetween({track, apato, triceratops}, {leavescover}),
    .framestack = {.celebrating = {leavescover, frame, backbutton, soundbutton}},
    .motions = {trainrun(Passenger::none)},
};

} // namespace coralwend::scenes
