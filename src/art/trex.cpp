/*
 * Describes the T. rex on a 250 x 250 canvas, with just the eyes and the tail as loose frames
 * beside the body.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// Each tail starts at x 169 while the body reaches 178, so nine units overlap at the joint
// whichever tail is drawn.
const sheetdescriptor trex = creatureSheet({250, 250}, {
                                                           {"t-rex eye 1", {2, 206, 28, 32}, {72, 36}},
                                                           {"t-rex eye 2", {32, 206, 26, 11}, {73, 48}},
                                                           {"t-rex tail 1", {164, 2, 63, 66}, {169, 125}},
                                                           {"t-rex tail 2", {164, 178, 71, 55}, {169, 136}},
                                                           {"t-rex tail 3", {164, 124, 77, 52}, {169, 139}},
                                                           {"t-rex tail 4", {164, 70, 78, 52}, {169, 139}},
                                                           {"t-rex without", {2, 2, 160, 202}, {18, 15}},
                                                       });

} // namespace coralwend::art
