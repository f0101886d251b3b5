#pragma once

#include "engine/platform.h"
#include "host/sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <unordered_map>

namespace coralwend::host {

/// The sound device. Without one, every sound is silent.
class Audio : public engine::Audio {
public:
    explicit Audio(std::filesystem::path assets);
    ~Audio() override;

    engine::SoundId load(const std::string& file) override;
    engine::Channel play(engine::SoundId sound) override;
    void stop(engine::Channel channel) override;
    void stopAll() override;
    void dispose(engine::SoundId sound) override { sounds_.erase(sound); }

private:
    static constexpr int voiceCount = 32;

    std::filesystem::path assets_;
    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool open_;
    std::unordered_map<engine::SoundId, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
    /// The playing that each of the mixer's voices was last given.
    std::array<engine::Channel, voiceCount> voices_{};
    std::uint64_t lastId_ = 0;
};

} // namespace coralwend::host
