#pragma once

#include "drive/temporaryfolder.h"
#include "support/player.h"

#include <memory>
#include <string>

namespace coralwend::tests {

/// A device that keeps its documents from one launch of the game to the next.
class Device {
public:
    explicit Device(app::Store store = app::Store::google) {
        options.data = folder_.path();
        options.store = store;
    }

    /// Ends the running game, if there is one, and starts it anew.
    Player& launch() {
        session_.reset();
        session_ = std::make_unique<Player>(options);
        return *session_;
    }
    /// Launches the game and waits until the title menu has faded in.
    Player& launchToTitle() {
        launch().frames(splashFrames + fadeFrames);
        return *session_;
    }

    // Of the running game.
    Player* operator->() { return session_.get(); }
    engine::Documents& documents() { return session_->engine().platform.documents; }
    /// The settings in storage.
    engine::Values saved() { return documents().readBox("settings"); }
    /// Of the topmost object with that image; 0 where none shows.
    double alphaOf(const std::string& image) const {
        const std::vector<engine::Appearance> shown = session_->findAll(image);
        return shown.empty() ? 0 : shown.back().alpha;
    }

    static constexpr int splashFrames = 135;
    static constexpr int fadeFrames = 30;

    drive::Options options;

private:
    drive::TemporaryFolder folder_;
    std::unique_ptr<Player> session_;
};

} // namespace coralwend::tests
