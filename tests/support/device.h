#pragma once

#include "drive/session.h"
#include "drive/temporaryfolder.h"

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
    drive::Session& launch() {
        session_.reset();
        session_ = std::make_unique<drive::Session>(options);
        return *session_;
    }
    /// Launches the game and waits until the title menu has faded in.
    drive::Session& launchToTitle() {
        launch().frames(splashFrames + fadeFrames);
        return *session_;
    }

    // Of the running game.
    drive::Session* operator->() { return session_.get(); }
    engine::Documents& documents() { return session_->engine().platform.documents; }
    /// The settings in storage.
    engine::Values saved() { return documents().readBox("settings"); }
    /// Of the topmost object with that image; 0 where none shows.
    double alphaOf(const std::string& image) {
        double alpha = 0;
        for (const engine::Appearance& object : session_->objects())
            if (object.image == image)
                alpha = object.alpha;
        return alpha;
    }

    static constexpr int splashFrames = 135;
    static constexpr int fadeFrames = 30;

    drive::Options options;

private:
    drive::TemporaryFolder folder_;
    std::unique_ptr<drive::Session> session_;
};

} // namespace coralwend::tests
