#pragma once

#include "support/player.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace coralwend::tests {

/// A device that keeps its documents from one launch of the game to the next.
class Device {
public:
    explicit Device(app::Store store = app::Store::google) {
        std::string folder = (std::filesystem::temp_directory_path() / "coralwend-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot make " + folder);
        options.data = folder;
        options.store = store;
    }
    ~Device() {
        player_.reset();
        std::filesystem::remove_all(options.data);
    }

    /// Ends the running game, if there is one, and starts it anew.
    Player& launch() {
        player_.reset();
        player_ = std::make_unique<Player>(options);
        return *player_;
    }
    /// Launches the game and waits until the title menu has faded in.
    Player& launchToTitle() {
        launch().frames(splashFrames + fadeFrames);
        return *player_;
    }

    // Of the running game.
    Player* operator->() { return player_.get(); }
    engine::Documents& documents() { return player_->engine().platform.documents; }
    /// The settings in storage.
    engine::Values saved() { return documents().readBox("settings"); }
    /// Of the topmost object with that image; 0 where none shows.
    double alphaOf(const std::string& image) {
        double alpha = 0;
        for (const engine::Appearance& object : player_->objects())
            if (object.image == image)
                alpha = object.alpha;
        return alpha;
    }

    static constexpr int splashFrames = 135;
    static constexpr int fadeFrames = 30;

    drive::Options options;

private:
    std::unique_ptr<Player> player_;
};

} // namespace coralwend::tests
