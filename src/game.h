#pragma once

#include "app/globals.h"
#include "app/splash.h"

#include <string>

namespace coralwend {

/// The whole game, started as at launch. It runs on the engine's frames and touches; the engine must
/// outlive it and take no more events once it is gone.
class Game {
public:
    Game(engine::Engine& engine, app::Store store);

    app::Globals& globals() { return globals_; }
    /// "main" until the title menu has faded in; during a change, the scene being left.
    std::string currentScene() const { return globals_.scenes.getCurrScene(); }

private:
    app::Globals globals_;
    app::Splash splash_;
};

} // namespace coralwend
