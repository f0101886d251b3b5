/*
 * Cuts the apatosaurus sheet into a body and loose eye, head and tail frames, each with its place
 * on a 247 x 196 canvas.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// The loose parts overlap the body slightly: it starts at x 79, where head 1 spans 2 to 82, and it
// ends at 207, where tail 1 starts at 203.
const sheetdescriptor apato =
    creatureSheet({247, 196}, {
                                  {"apatosaurus eye 1", {128, 159, 33, 21}, {21, 55}},
                                  {"apatosaurus eye 2", {163, 159, 31, 22}, {21, 54}},
                                  {"apatosaurus head 1", {2, 133, 80, 49}, {2, 45}},
                                  {"apatosaurus head 2", {132, 55, 81, 50}, {1, 42}},
                                  {"apatosaurus head 3", {132, 107, 81, 50}, {1, 40}},
                                  {"apatosaurus head 4", {132, 2, 81, 51}, {1, 37}},
                                  {"apatosaurus tail 1", {215, 96, 37, 90}, {203, 67}},
                                  {"apatosaurus tail 2", {215, 2, 37, 92}, {200, 65}},
                                  {"apatosaurus tail 4", {84, 133, 42, 87}, {203, 70}},
                                  {"apatosaurus without", {2, 2, 128, 129}, {79, 59}},
                              });

} // namespace coralwend::art
