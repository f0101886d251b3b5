#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace coralwend::bake {

/// One mono sound effect and the name of its file, such as "chime.wav".
struct SoundFile {
    std::string name;
    std::vector<std::int16_t> samples;
};

inline constexpr int sampleRate = 44100;

/// Every sound of the game. Each call gives the same samples.
std::vector<SoundFile> synthesiseSounds();

} // namespace coralwend::bake
