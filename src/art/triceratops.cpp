/*
 * Cuts the triceratops into a body and loose eyes, mouths and tails on a 291 x 208 canvas.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

// The mouths share one offset and grow downwards, from 25 to 34 high. The tails grow upwards
// instead: their offsets keep the bottom edge at y 139, as 103 + 36, 94 + 45 and 85 + 54.
const sheetdescriptor triceratops =
    creatureSheet({291, 208}, {
                                  {"triceratops eye 1", {206, 143, 43, 28}, {62, 76}},
                                  {"triceratops eye 2", {206, 173, 43, 28}, {62, 76}},
                                  {"triceratops mouth 1", {138, 183, 66, 25}, {32, 110}},
                                  {"triceratops mouth 2", {138, 153, 66, 28}, {32, 110}},
                                  {"triceratops mouth 3", {70, 153, 66, 31}, {32, 110}},
                                  {"triceratops mouth 4", {2, 153, 66, 34}, {32, 110}},
                                  {"triceratops tail 1", {193, 105, 59, 36}, {217, 103}},
                                  {"triceratops tail 2", {193, 58, 54, 45}, {217, 94}},
                                  {"triceratops tail 3", {193, 2, 48, 54}, {217, 85}},
                                  {"triceratops without", {2, 2, 189, 149}, {32, 20}},
                              });

} // namespace coralwend::art
