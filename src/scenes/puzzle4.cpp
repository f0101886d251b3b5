#include "scenes/records.h"

namespace coralwend::scenes {

// The snowy station, where a triceratops waits to board the long train.
const board::puzzlecontent puzzle4{
    .picture = "puzzle4",
    .backdrop = "arctic.jpg",
    .soundbutton = board::whistle(),
    .flags = withLongTrain({.arcticsnow = true}),
    .cast = {prop(station, "stationred.png", {243, 197}, {267, 143}, 1.25), suitcases(), trackAt(294),
             platformAt(245), longTrain({600, 232}), creature(triceratops, {296, 217}, {0.5, 0.5}), snow()},
    .completionorder = longTrainBetween({track, platform, station, bluesuitcase, plaidsuitcase, triceratops}),
    .motions = {trainrun(Passenger::boarding)},
};

} // namespace coralwend::scenes
