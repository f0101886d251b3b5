#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace coralwend::bake {

inline constexpr int sampleRate = 44100;

/// One mono sound effect of the game: its file, such as "chime.wav", and what makes its samples. Naming a
/// sound costs nothing; synthesising it takes a while, so it is done only for a file that is out of date.
struct Sound {
    std::string_view file;
    /// Gives the same samples with every call.
    std::vector<std::int16_t> (*synthesise)();
};

/// Every sound of the game.
std::span<const Sound> gameSounds();

} // namespace coralwend::bake
