/*
 * Stands in for the host's graphics, audio and system, writing each noted request into one shared
 * `Record`. The graphics still do their real work, while the audio plays nothing and the system
 * opens nothing. Time comes from a frame counter, so it depends on how many frames have run and
 * not on the machine's clock.
 */
#pragma once

// The parts of a session's host. They note what the game asks of them.

#include "drive/session.h"
#include "host/environment.h"
#include "host/graphics.h"

#include <map>

namespace coralwend::drive {

// The recorders append to these lists in the order of the requests, and the session's take methods
// empty them. The recorders hold references to it, so it must outlive them.
struct Record {
    std::vector<std::string> loadedFiles;
    std::vector<std::string> sounds;
    std::vector<std::string> links;
    std::vector<std::string> popups;
};

class RecordedGraphics : public host::Graphics {
public:
    RecordedGraphics(const std::filesystem::path& assets, engine::Screen screen, Record& record)
        : Graphics(assets, screen), record_(record) {}

    // The name is noted before the load, so it is on record even if the load throws.
    engine::TextureId loadImage(const std::string& file) override {
        record_.loadedFiles.push_back(file);
        return Graphics::loadImage(file);
    }
    std::vector<engine::Cutout> cutOut(const std::string& picture,
                                       const std::vector<engine::Stencil>& stencils) override {
        record_.loadedFiles.push_back(picture);
        for (const engine::Stencil& stencil : stencils)
            record_.loadedFiles.push_back(stencil.mask);
        return Graphics::cutOut(picture, stencils);
    }

private:
    Record& record_;
};

class RecordedAudio : public engine::Audio {
public:
    RecordedAudio(std::filesystem::path assets, Record& record)
        : assets_(std::move(assets)), record_(record) {}

    // A missing file is noted as well, though it gets no sound. Loading a file twice gives two
    // ids, each of which counts in `soundCount` until it is disposed of.
    engine::SoundId load(const std::string& file) override {
        record_.loadedFiles.push_back(file);
        if (!std::filesystem::exists(assets_ / file))
            return engine::SoundId::none;
        return sounds_.emplace(engine::SoundId{++lastId_}, file).first->first;
    }
    // Notes the file's name rather than its id. A sound that was not loaded, or was disposed of,
    // leaves no note.
    engine::Channel play(engine::SoundId sound) override {
        if (!sounds_.contains(sound))
            return engine::Channel::none;
        record_.sounds.push_back(sounds_.at(sound));
        return engine::Channel{++lastId_};
    }
    void stop(engine::Channel) override {}
    void stopAll() override {}
    void dispose(engine::SoundId sound) override { sounds_.erase(sound); }

    std::size_t soundCount() const { return sounds_.size(); }

private:
    std::filesystem::path assets_;
    Record& record_;
    std::map<engine::SoundId, std::string> sounds_;
    // Shared by sounds and channels, and raised before use, so the first number given out is 1 and
    // none is given twice.
    std::uint64_t lastId_ = 0;
};

/// Its clock moves only when told to, a frame at a time.
class RecordedSystem : public engine::System {
public:
    RecordedSystem(const Options& options, Record& record)
        : info_(host::systemInfo(options.locale)), launch_(options.clock), record_(record) {
        info_.platformName = options.platformName;
        info_.platformVersion = options.platformVersion;
    }

    engine::SystemInfo info() const override { return info_; }
    engine::Time now() const override { return engine::frameTime(frame_); }
    // Only whole seconds count: with a launch at 3600 and 2.7 s of frames, it is 3602.
    std::chrono::seconds timeOfDay() const override {
        return launch_ + std::chrono::floor<std::chrono::seconds>(now());
    }
    void openUrl(const std::string& url) override { record_.links.push_back(url); }
    void showReviewPopup() override { record_.popups.emplace_back("review"); }
    void showNookRatingPopup(const std::string& product) override {
        record_.popups.push_back("nook rating " + product);
    }
    void showNookProductPopup(const std::string& product) override {
        record_.popups.push_back("nook product " + product);
    }

    // Must be called before the engine's frame for that frame to see the new time.
    void advance() { ++frame_; }

private:
    engine::SystemInfo info_;
    std::chrono::seconds launch_;
    Record& record_;
    std::int64_t frame_ = 0;
};

} // namespace coralwend::drive
