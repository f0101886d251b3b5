#pragma once

#include "app/config.h"
#include "engine/engine.h"
#include "game.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace coralwend::drive {

struct Options {
    engine::Size pixels{960, 640};
    std::filesystem::path data;   ///< The documents folder; empty for a fresh temporary one.
    std::filesystem::path assets; ///< Empty for the build's own.
    std::string locale = "en_US"; ///< A POSIX locale name.
    std::int64_t clock = 0;       ///< The time of day at launch, in seconds.
    app::Store store = app::Store::google;
    std::string platformName = "Linux";
    std::string platformVersion;
};

/// The real game on the real baked files, on a virtual clock, without a window or a sound device.
class Session {
public:
    /// Starts the game as at launch.
    explicit Session(const Options& options = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    void frames(int count);
    /// In content units. Runs no frame.
    void touch(engine::Phase phase, engine::Point position);
    /// Presses and releases the back key.
    void back();
    /// Presses a button of the open alert, from 1; 0 closes it without one. Throws if there is no such
    /// button.
    void answer(int button);
    /// Draws the screen into a PNG file. Nothing else needs a renderer, so the first call opens it.
    void shot(const std::filesystem::path& file);

    std::vector<engine::Appearance> objects() const;
    std::string scene() const;
    /// False once the game has asked to end.
    bool running() const;
    /// The open alert, or null.
    const engine::Alert* alert() const;

    // What the game has asked of the host since the last such call.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeLinks();
    /// "review", "nook rating PRODUCT" or "nook product PRODUCT".
    std::vector<std::string> takePopups();
    /// Pictures, masks and sounds, named as they lie in the assets folder.
    std::vector<std::string> takeLoadedFiles();

    // What the host holds for the game at present.
    std::size_t textureCount() const;
    std::size_t soundCount() const;

    Game& game();
    engine::Engine& engine();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace coralwend::drive
