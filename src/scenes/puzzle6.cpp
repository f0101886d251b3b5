#include "scenes/records.h"

namespace coralwend::scenes {

// Two small trains cross under the smoking volcano.
const board::puzzlecontent puzzle6{
    .picture = "puzzle6",
    .backdrop = "volcano.jpg",
    .soundbutton = board::whistle(),
    .flags = withTwoTrains({.volcanosmoke = true}),
    .cast = {twoTrains(), plume()},
    .completionorder = twoTrainsOver({track}),
    .motions = {crossingrun()},
};

} // namespace coralwend::scenes
