#include "art/creaturesheets.h"

namespace coralwend::art {

const sheetdescriptor trex = creatureSheet({250, 250}, {
    {"t-rex eye 1", {2, 206, 28, 32}, {72, 36}},
    {"t-rex eye 2", {32, 206, 26, 11}, {73, 48}},
    {"t-rex tail 1", {164, 2, 69, 68}, {169, 123}},
    {"t-rex tail 2", {164, 128, 77, 56}, {169, 135}},
    {"t-rex tail 3", {164, 186, 81, 52}, {169, 139}},
    {"t-rex tail 4", {164, 72, 81, 54}, {169, 139}},
    {"t-rex without", {2, 2, 160, 202}, {18, 15}},
});

} // namespace coralwend::art
