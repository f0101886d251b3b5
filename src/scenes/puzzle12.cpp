#include "scenes/records.h"

namespace coralwend::scenes {

// Two small trains cross in the snow, and a pterosaur flies in over the ridge.
const board::puzzlecontent puzzle12{
    .picture = "puzzle12",
    .backdrop = "arctic.jpg",
    .soundbutton = board::whistle(),
    .flags = withTwoTrains({.showpter = true, .showapato = true, .arcticsnow = true}),
    .cast = {twoTrains(), creature(pter, {635, 49}, {0.25, 0.25}), creature(apato, {177, 16}, {0.15, 0.15}),
             snow()},
    .startorder = apatoFirst(),
    .completionorder = twoTrainsOver({pter, track, apato}),
    .motions = {pterflight(-0.4), crossingrun()},
};

} // namespace coralwend::scenes
