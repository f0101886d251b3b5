/*
 * Turns a list of named frames into a sheet and a name index.
 */
#include "art/creaturesheets.h"

namespace coralwend::art {

sheetdescriptor creatureSheet(engine::Size canvas, std::initializer_list<CreatureFrame> frames) {
    sheetdescriptor descriptor{.sheet = {.size = {256, 256}}};
    for (const CreatureFrame& frame : frames) {
        descriptor.sheet.frames.push_back({frame.rect, frame.offset, canvas});
        // Taken after the push, the size numbers frames from 1; a repeated name keeps its first
        // number.
        descriptor.frameIndex.emplace(frame.name, static_cast<int>(descriptor.sheet.frames.size()));
    }
    return descriptor;
}

} // namespace coralwend::art
