/*
 * Holds the stegosaurus as a body with heads, tails and eyes cut separately, on a 269 x 163
 * canvas.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// The tails differ in width, but their offsets keep the right edge at x 69, three units past the
// body's left edge at 66: 5 + 64, 6 + 63, 11 + 58 and 16 + 53. A changed width needs a changed
// offset.
const sheetdescriptor stego =
    creatureSheet({269, 163}, {
                                  {"stegosaurus eye 1", {212, 2, 7, 7}, {238, 92}},
                                  {"stegosaurus eye 2", {221, 2, 7, 4}, {238, 93}},
                                  {"stegosaurus head 1", {202, 105, 52, 30}, {204, 82}},
                                  {"stegosaurus head 2", {2, 178, 53, 28}, {204, 82}},
                                  {"stegosaurus head 3", {57, 123, 54, 29}, {204, 78}},
                                  {"stegosaurus head 4", {146, 105, 54, 30}, {204, 76}},
                                  {"stegosaurus tail 1", {146, 2, 64, 32}, {5, 81}},
                                  {"stegosaurus tail 2", {146, 36, 63, 33}, {6, 80}},
                                  {"stegosaurus tail 3", {146, 71, 58, 32}, {11, 80}},
                                  {"stegosaurus tail 4", {2, 137, 53, 39}, {16, 73}},
                                  {"stegosaurus without", {2, 2, 142, 119}, {66, 16}},
                              });

} // namespace coralwend::art
