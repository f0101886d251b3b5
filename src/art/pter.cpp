/*
 * Lays out the pterodactyl's body, heads and eyes on a 250 x 156 canvas, with no separate tail.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// Frame numbers follow the order of the list, not the names: "pterodactyl eye 2" is frame 1 and
// "pterodactyl eye" is frame 2.
const sheetdescriptor pter =
    creatureSheet({250, 156}, {
                                  {"pterodactyl eye 2", {2, 221, 26, 30}, {99, 28}},
                                  {"pterodactyl eye", {30, 221, 22, 25}, {101, 30}},
                                  {"pterodactyl head 1", {125, 163, 114, 61}, {49, 11}},
                                  {"pterodactyl head 2", {2, 106, 117, 58}, {49, 14}},
                                  {"pterodactyl head 3", {121, 106, 119, 55}, {50, 17}},
                                  {"pterodactyl head 4", {2, 166, 121, 53}, {51, 20}},
                                  {"pterodactyl without", {2, 2, 233, 102}, {12, 42}},
                              });

} // namespace coralwend::art
