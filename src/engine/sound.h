/*
 * Ties a sound loaded by the host to the lifetime of one object, which cannot be copied because
 * two owners would dispose of the same id.
 */
#pragma once

#include "engine/platform.h"

#include <string>
#include <utility>

namespace coralwend::engine {

/// Owns one loaded sound. Once disposed of, it is silent.
class Sound {
public:
    Sound(Audio& audio, const std::string& file) : audio_(audio), id_(audio.load(file)) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() { dispose(); }

    Channel play() const { return id_ == SoundId::none ? Channel::none : audio_.play(id_); }
    void dispose() {
        if (id_ != SoundId::none)
            audio_.dispose(std::exchange(id_, SoundId::none));
    }

private:
    Audio& audio_;
    SoundId id_;
};

} // namespace coralwend::engine
