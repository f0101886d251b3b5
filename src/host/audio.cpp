/*
 * Plays sounds through SDL_mixer under ids drawn from one rising counter. The mixer reuses its
 * voices, so `voices_` notes which playing each was last given, and `stop` looks a channel up
 * there.
 */
#include "host/audio.h"

#include <algorithm>

namespace coralwend::host {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024; // 23 ms: a sound starts within a frame of its touch.
constexpr int anyVoice = -1;

} // namespace

Audio::Audio(std::filesystem::path assets)
    : assets_(std::move(assets)),
      open_(subsystem_ && Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0) {
    if (open_)
        Mix_AllocateChannels(voiceCount);
}

Audio::~Audio() {
    // The chunks must be freed while the mixer is still open; left to the member's own destructor,
    // they would go after it had closed.
    sounds_.clear();
    if (open_)
        Mix_CloseAudio();
}

engine::SoundId Audio::load(const std::string& file) {
    Mix_Chunk* chunk = open_ ? Mix_LoadWAV((assets_ / file).c_str()) : nullptr;
    if (!chunk)
        return engine::SoundId::none;
    const engine::SoundId id{++lastId_};
    sounds_[id].reset(chunk);
    return id;
}

engine::Channel Audio::play(engine::SoundId sound) {
    const auto found = sounds_.find(sound);
    // Plays once, on a free voice. With all 32 busy the mixer answers -1 and the new sound is
    // dropped.
    const int voice = found == sounds_.end() ? -1 : Mix_PlayChannel(anyVoice, found->second.get(), 0);
    if (voice < 0)
        return engine::Channel::none;
    // The new id overwrites the voice's old one, so stopping a playing that is over cannot silence
    // its successor.
    return voices_.at(static_cast<std::size_t>(voice)) = engine::Channel{++lastId_};
}

void Audio::stop(engine::Channel channel) {
    const auto voice = std::ranges::find(voices_, channel);
    if (channel != engine::Channel::none && voice != voices_.end())
        Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
}

void Audio::stopAll() {
    if (open_)
        Mix_HaltChannel(anyVoice);
}

} // namespace coralwend::host
