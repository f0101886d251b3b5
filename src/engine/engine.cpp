/*
 * Routes the host's touches, keys and frames to the engine's services. While an alert is open it
 * takes the touches and the back key, though other keys still reach the game's listener. Once an
 * exit is requested, all three entry points do nothing.
 */
#include "engine/engine.h"

namespace coralwend::engine {

Engine::Engine(const Platform& host)
    : platform(host), stage(host.graphics, host.system), scheduler(host.system), touches(stage),
      alerts(stage), Particles(stage) {}

void Engine::touch(const Touch& touch) {
    if (exit_)
        return;
    if (alerts.current())
        alerts.touch(touch);
    else
        touches.dispatch(touch);
    cancelTouchUnderAlert();
}

bool Engine::key(const KeyEvent& event) {
    if (exit_)
        return false;
    if (alerts.current() && event.key == Key::back) {
        // The release is swallowed too, but only the press closes, so one stroke cannot close two
        // alerts.
        if (event.phase == KeyPhase::down)
            alerts.close(0);
        return true;
    }
    const bool handled = keyListener_ && keyListener_(event);
    cancelTouchUnderAlert();
    return handled;
}

void Engine::frame() {
    if (exit_)
        return;
    stage.animateSprites();
    scheduler.frame();
    cancelTouchUnderAlert();
}

// After the event that opened the alert, so that no listener is called in the middle of another.
void Engine::cancelTouchUnderAlert() {
    if (alerts.current())
        touches.cancel();
}

} // namespace coralwend::engine
