/*
 * Describes the brachiosaurus as a body frame plus eye, head and tail frames that share a 250 x
 * 204 canvas.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// The names start with a capital, unlike the other creatures', and getFrameIndex() is
// case-sensitive, so a lookup must spell them the same way. Frames overlap at the joints: tail 1
// spans x 12 to 68 and the body starts at 64.
const sheetdescriptor brach =
    creatureSheet({250, 204}, {
                                  {"Brachiosaurus eye 1", {211, 98, 31, 22}, {171, 25}},
                                  {"Brachiosaurus eye 2", {213, 73, 32, 23}, {171, 24}},
                                  {"Brachiosaurus head 1", {78, 149, 72, 72}, {154, 12}},
                                  {"Brachiosaurus head 2", {136, 75, 73, 72}, {152, 12}},
                                  {"Brachiosaurus head 3", {2, 120, 74, 71}, {149, 13}},
                                  {"Brachiosaurus head 4", {136, 2, 75, 71}, {147, 13}},
                                  {"Brachiosaurus tail 1", {2, 193, 56, 51}, {12, 116}},
                                  {"Brachiosaurus tail 2", {152, 149, 50, 58}, {18, 109}},
                                  {"Brachiosaurus tail 3", {204, 149, 45, 64}, {23, 103}},
                                  {"Brachiosaurus tail 4", {213, 2, 41, 69}, {27, 98}},
                                  {"Brachiosaurus without", {2, 2, 132, 116}, {64, 81}},
                              });

} // namespace coralwend::art
