#include "art/creaturesheets.h"

namespace coralwend::art {

const sheetdescriptor velociraptor = creatureSheet({246, 202}, {
    {"velociraptor eye 1", {216, 2, 24, 29}, {159, 26}},
    {"velociraptor eye 2", {216, 33, 24, 10}, {159, 37}},
    {"velociraptor mouth 1", {69, 176, 65, 35}, {160, 56}},
    {"velociraptor mouth 2", {136, 200, 65, 35}, {160, 56}},
    {"velociraptor mouth 3", {2, 176, 65, 36}, {160, 56}},
    {"velociraptor mouth 4", {148, 159, 65, 39}, {160, 56}},
    {"velociraptor tail 1", {148, 2, 66, 66}, {19, 61}},
    {"velociraptor tail 2", {148, 70, 78, 50}, {7, 77}},
    {"velociraptor tail 4", {148, 122, 84, 35}, {1, 92}},
    {"velociraptor without", {2, 2, 144, 172}, {81, 4}},
});

} // namespace coralwend::art
