#pragma once

#include "engine/alerts.h"
#include "engine/particles.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/stage.h"
#include "engine/touches.h"

#include <optional>

namespace coralwend::engine {

/// How the game asked to end.
struct Exit {
    int status = 0;
    std::string message; ///< For standard error.
};

/// All the services that a game runs on. The host feeds it touches, keys and frames, one at a time, and
/// draws `stage.flatten`.
class Engine {
public:
    explicit Engine(const Platform& host);

    void touch(const Touch& touch);
    /// Returns whether the key was handled.
    bool key(const KeyEvent& event);
    void frame();

    void setKeyListener(std::function<bool(const KeyEvent&)> listener) { keyListener_ = std::move(listener); }
    void requestExit(Exit exit = {}) { exit_ = std::move(exit); }
    /// Set once the game has asked to end; the engine then takes no more events.
    const std::optional<Exit>& exit() const { return exit_; }

    const Platform platform;
    Stage stage;
    Scheduler scheduler;
    Touches touches;
    Alerts alerts;
    ParticleSystem Particles;
    Random random;

private:
    void cancelTouchUnderAlert();

    std::function<bool(const KeyEvent&)> keyListener_;
    std::optional<Exit> exit_;
};

} // namespace coralwend::engine
