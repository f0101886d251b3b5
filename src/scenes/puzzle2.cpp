#include "scenes/records.h"

namespace coralwend::scenes {

// The blue train pulls out over the hill.
const board::puzzlecontent puzzle2{
    .picture = "puzzle2",
    .backdrop = "hill.jpg",
    .soundbutton = board::whistle(),
    .flags = {.showbrach = true, .showvelociraptor = true, .showblueengine = true, .showbluecar = true},
    .cast = {trackAt(298), blueTrain()},
    .completionorder = {track, brach, velociraptor, bluesmoke, bluecar, blueengine},
    .framestack = board::frameAndBackButton(),
    .motions = {traindeparture()},
};

} // namespace coralwend::scenes
