#include "scenes/records.h"

namespace coralwend::scenes {

// Two hunters face each other in the marsh, and a pterosaur flies off to the left.
const board::puzzlecontent puzzle5{
    .picture = "puzzle5",
    .backdrop = "marsh.jpg",
    .soundbutton = board::roar(),
    .flags = {.showtrex = true, .showpter = true, .showvelociraptor = true},
    .cast = {creature(trex, {146, 164}, {-1, 1}), creature(pter, {375, 59}, {0.8, 0.8}),
             creature(velociraptor, {439, 195}, {-0.7, 0.7})},
    .completionorder = {velociraptor, pter, trex},
    .motions = {pterflight(-0.4)},
};

} // namespace coralwend::scenes
