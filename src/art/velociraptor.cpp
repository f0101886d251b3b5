#include "art/creaturesheets.h"

namespace coralwend::art {

const sheetdescriptor velociraptor = creatureSheet({246, 202}, {
    {"velociraptor eye 1", {217, 2, 24, 29}, {159, 26}},
    {"velociraptor eye 2", {217, 33, 24, 10}, {159, 37}},
    {"velociraptor mouth 1", {2, 178, 65, 37}, {160, 56}},
    {"velociraptor mouth 2", {69, 178, 65, 37}, {160, 56}},
    {"velociraptor mouth 3", {136, 195, 65, 37}, {160, 56}},
    {"velociraptor mouth 4", {148, 155, 65, 38}, {160, 56}},
    {"velociraptor tail 1", {148, 2, 67, 66}, {18, 61}},
    {"velociraptor tail 2", {148, 70, 78, 49}, {7, 78}},
    {"velociraptor tail 4", {148, 121, 83, 32}, {2, 95}},
    {"velociraptor without", {2, 2, 144, 174}, {81, 2}},
});

} // namespace coralwend::art
