#include "art/creaturesheets.h"

namespace coralwend::art {

const sheetdescriptor pter = creatureSheet({250, 156}, {
    {"pterodactyl eye 2", {2, 218, 26, 30}, {99, 28}},
    {"pterodactyl eye", {30, 218, 22, 25}, {101, 30}},
    {"pterodactyl head 1", {125, 160, 114, 61}, {49, 11}},
    {"pterodactyl head 2", {2, 103, 117, 58}, {49, 14}},
    {"pterodactyl head 3", {121, 103, 119, 55}, {50, 17}},
    {"pterodactyl head 4", {2, 163, 121, 53}, {51, 20}},
    {"pterodactyl without", {2, 2, 236, 99}, {10, 44}},
});

} // namespace coralwend::art
