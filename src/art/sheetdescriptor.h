#pragma once

#include "engine/sheet.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace coralwend::art {

/// How one image is cut into numbered frames, and what they are called where they have names.
struct sheetdescriptor {
    engine::Sheet sheet;
    std::map<std::string, int, std::less<>> frameIndex;

    const engine::Sheet& getSheet() const { return sheet; }
    std::optional<int> getFrameIndex(std::string_view name) const {
        const auto found = frameIndex.find(name);
        return found == frameIndex.end() ? std::nullopt : std::optional{found->second};
    }
};

} // namespace coralwend::art
