/*
 * Turns a press of the back key into an offer to leave on the title menu, and into a short-lived
 * flag on other screens. The flag falls after 350 ms, so a screen has to look at it within that
 * time.
 */
#include "app/backkey.h"

namespace coralwend::app {
namespace {

constexpr std::chrono::milliseconds switchsceneTime{350};
// Buttons count from 1, so "NO" is 1 and "YES" is 2.
constexpr int yesButton = 2;

void offerToLeave(engine::Engine& engine) {
    engine.alerts.show({"Exit App", "Would you like to leave the app?", {"NO", "YES"}, [&engine](int button) {
                            if (button == yesButton)
                                engine.requestExit();
                        }});
}

bool onKeyEvent(Globals& globals, const engine::KeyEvent& event) {
    // The release is ignored, so one press acts once.
    if (event.key != engine::Key::back || event.phase != engine::KeyPhase::down)
        return false;
    if (globals.scenes.isLoaded("title")) {
        offerToLeave(globals.engine);
    } else {
        globals.switchscene = true;
        globals.engine.scheduler.after(switchsceneTime, [&globals] { globals.switchscene = false; });
    }
    return true;
}

} // namespace

void listenForBackKey(Globals& globals) {
    if (globals.store == Store::apple)
        return; // Its devices have no such key.
    globals.engine.setKeyListener(
        [&globals](const engine::KeyEvent& event) { return onKeyEvent(globals, event); });
}

} // namespace coralwend::app
