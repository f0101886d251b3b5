#include "scenes/records.h"

namespace coralwend::scenes {

// The station on the hill, where a triceratops gets off the long train.
const board::puzzlecontent puzzle9{
    .picture = "puzzle9",
    .backdrop = "hill.jpg",
    .soundbutton = board::whistle(),
    .flags = withLongTrain({.showpter = true}),
    .cast = {prop(station, "bluestation.png", {253, 207}, {244, 152}, 1.25), offstage(suitcases()),
             trackAt(294), platformAt(245), longTrain({600, 232}),
             offstage(creature(triceratops, {296, 222}, {0.5, 0.5})), creature(pter, {335, 49}, {0.5, 0.5})},
    .completionorder =
        longTrainBetween({pter, track, platform, station, bluesuitcase, plaidsuitcase, triceratops}),
    .motions = {pterflight(-0.4), trainrun(Passenger::alighting)},
};

} // namespace coralwend::scenes
