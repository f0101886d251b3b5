/*
 * Cuts the velociraptor into a body and loose eyes, mouths and tails on a 246 x 202 canvas.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// The tails keep their right edge at x 85, four units past the body's left edge at 81: 15 + 70, 5
// + 80 and 2 + 83. The list goes from tail 2 to tail 4, so getFrameIndex() returns an empty
// optional for tail 3.
const sheetdescriptor velociraptor =
    creatureSheet({246, 202}, {
                                  {"velociraptor eye 1", {220, 2, 24, 29}, {159, 26}},
                                  {"velociraptor eye 2", {220, 33, 24, 10}, {159, 37}},
                                  {"velociraptor mouth 1", {69, 176, 65, 35}, {160, 56}},
                                  {"velociraptor mouth 2", {136, 191, 65, 35}, {160, 56}},
                                  {"velociraptor mouth 3", {2, 176, 65, 36}, {160, 56}},
                                  {"velociraptor mouth 4", {148, 150, 65, 39}, {160, 56}},
                                  {"velociraptor tail 1", {148, 2, 70, 59}, {15, 68}},
                                  {"velociraptor tail 2", {148, 63, 80, 47}, {5, 80}},
                                  {"velociraptor tail 4", {148, 112, 83, 36}, {2, 91}},
                                  {"velociraptor without", {2, 2, 144, 172}, {81, 4}},
                              });

} // namespace coralwend::art
