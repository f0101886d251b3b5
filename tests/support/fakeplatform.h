/*
 * Stands in for the host by implementing its four interfaces in one object, which it hands to its
 * own engine. Files and boxes live in maps that a test can fill beforehand or inspect afterwards.
 * Each call of frames() steps the counter from which now() derives the time, so runs repeat
 * exactly.
 */
#pragma once

#include "engine/engine.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace coralwend::tests {

/// An engine on a host that needs no files, with a clock that moves only by `frames`.
class FakePlatform : engine::Graphics, engine::Audio, engine::Documents, engine::System {
public:
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the engine already sees the new time during its
            // frame.
            ++frame_;
            engine.frame();
        }
    }

    engine::Screen display;
    std::vector<std::string> loadedImages;
    // Those made and not yet released, so a test can tell whether textures are given back.
    std::set<engine::TextureId> textures;
    std::map<std::string, std::string> files;
    std::map<std::string, engine::Values> boxes;
    // Declared after the containers and so destroyed before them: a texture released while the
    // engine goes still finds its set.
    engine::Engine engine{{*this, *this, *this, *this}};

private:
    // Textures, sounds and channels draw on one counter, so no number is given twice and the
    // insertion always adds an element.
    engine::TextureId newTexture() { return *textures.insert(engine::TextureId{++lastId_}).first; }

    engine::Screen screen() const override { return display; }
    engine::TextureId loadImage(const std::string& file) override {
        loadedImages.push_back(file);
        return newTexture();
    }
    /// Every mask is 10 pixels square, and opaque in its left half.
    std::vector<engine::Cutout> cutOut(const std::string&,
                                       const std::vector<engine::Stencil>& stencils) override {
        std::vector<bool> opaque(100);
        // The remainder is the column: pixel 23 is in column 3 and opaque, pixel 27 in column 7
        // and clear.
        for (std::size_t i = 0; i < opaque.size(); ++i)
            opaque[i] = i % 10 < 5;
        std::vector<engine::Cutout> cutouts;
        while (cutouts.size() < stencils.size())
            cutouts.push_back({newTexture(), 10, 10, opaque});
        return cutouts;
    }
    engine::TextImage makeText(const engine::TextRequest& request) override {
        // Each byte counts as half the font size in width: 4 letters at size 20 give 40 by 20.
        return {newTexture(), {static_cast<double>(request.text.size()) * request.size / 2, request.size}};
    }
    engine::TextureId makeRoundedRectangle(engine::Size, double) override { return newTexture(); }
    void release(engine::TextureId texture) override { textures.erase(texture); }

    engine::SoundId load(const std::string&) override { return engine::SoundId{++lastId_}; }
    engine::Channel play(engine::SoundId) override { return engine::Channel{++lastId_}; }
    void stop(engine::Channel) override {}
    void stopAll() override {}
    void dispose(engine::SoundId) override {}

    std::optional<std::string> read(const std::string& name) override {
        return files.contains(name) ? std::optional{files[name]} : std::nullopt;
    }
    void write(const std::string& name, const std::string& text) override { files[name] = text; }
    // A box that was never written reads as empty, and the reading adds it to the map.
    engine::Values readBox(const std::string& name) override { return boxes[name]; }
    void writeBox(const std::string& name, const engine::Values& values) override { boxes[name] = values; }

    engine::SystemInfo info() const override { return {"Linux", "", "en", "en_US"}; }
    engine::Time now() const override { return engine::frameTime(frame_); }
    std::chrono::seconds timeOfDay() const override { return {}; }
    void openUrl(const std::string&) override {}
    void showReviewPopup() override {}
    void showNookRatingPopup(const std::string&) override {}
    void showNookProductPopup(const std::string&) override {}

    std::int64_t frame_ = 0;
    std::uint64_t lastId_ = 0;
};

} // namespace coralwend::tests
