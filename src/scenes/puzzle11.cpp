#include "scenes/records.h"

namespace coralwend::scenes {

// The long train crosses the marsh on a causeway, past a tyrannosaurus.
const board::puzzlecontent puzzle11{
    .picture = "puzzle11",
    .backdrop = "marsh.jpg",
    .soundbutton = board::whistle(),
    .flags = withLongTrain({.showtrex = true, .showpter = true}),
    .cast = {trackAt(286), platformAt(290), longTrain({600, 224}), creature(trex, {440, 134}),
             creature(pter, {635, 49}, {0.5, 0.5}), offstage(creature(triceratops, {296, 222}, {0.5, 0.5}))},
    .completionorder = longTrainBetween({pter, platform, track, trex, triceratops}),
    .motions = {pterflight(-0.4), trainrun(Passenger::none)},
};

} // namespace coralwend::scenes
