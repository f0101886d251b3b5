#pragma once

// How the tests of the living pictures watch one: what stands where, frame by frame.

#include "support/player.h"
#include "support/words.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace coralwend::tests {

/// Positions are stepped by addition, so a place reached after thousands of frames is off by a little.
inline constexpr double tolerance = 1e-6;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < tolerance && std::abs(arg.y - y) < tolerance;
}

/// "sub/trex@2x.png" gives "trex".
inline std::string stem(const std::string& file) {
    const std::string name = std::filesystem::path(file).stem();
    return name.substr(0, name.find('@'));
}

/// Has just placed the last piece of a puzzle, and counts the frames from there.
class Watcher : public Player {
public:
    explicit Watcher(int puzzle) {
        open(puzzle);
        solve();
    }

    void runTo(int frame) { frames(frame - std::exchange(frame_, frame)); }
    engine::Point emitter(const std::string& name) { return engine().Particles.emitter(name)->position; }

    /// What shows of these pictures now, bottom to top.
    std::vector<engine::Appearance> all(const std::string& names) const {
        const std::vector<std::string> wanted = words(names);
        std::vector<engine::Appearance> found = objects();
        std::erase_if(found, [&](const engine::Appearance& one) {
            return !std::ranges::count(wanted, stem(one.image));
        });
        return found;
    }

    /// The wheels that are drawn straight after a picture.
    std::vector<engine::Appearance> wheelsOf(const std::string& vehicle) const {
        const std::vector<engine::Appearance> shown = objects();
        const auto first =
            std::ranges::find(shown, find(vehicle + ".png").object, &engine::Appearance::object) + 1;
        return {first,
                std::find_if(first, shown.end(), [](const auto& one) { return one.image != "wheel.png"; })};
    }

private:
    int frame_ = 0;
};

} // namespace coralwend::tests
