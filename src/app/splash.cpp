/*
 * Plays a timed opening and then starts the scene manager's first scene. The constructor builds
 * the pictures and puts the whole sequence on the scheduler at once: the face fades in from 500 to
 * 2000 ms, the eyes toggle four times, and leaveSplash runs at 4500 ms. The callbacks hold `this`,
 * so the object must stay alive and in place until then.
 */
#include "app/splash.h"

#include "app/rating.h"

#include <array>
#include <exception>

namespace coralwend::app {
namespace {

using namespace std::chrono_literals;

constexpr auto faceDelay = 500ms;
constexpr auto faceFadeTime = 1500ms;
/// Shut, open, shut, open.
constexpr std::array blinkTimes{2700ms, 2800ms, 3100ms, 3250ms};
constexpr auto splashTime = 4500ms;

} // namespace

Splash::Splash(Globals& globals)
    : globals_(globals), blink_(globals.engine.platform.audio, "splashblink.wav") {
    try {
        showFace();
    } catch (const std::exception& error) {
        // The game goes no further than the report, as after a screen that fails to build.
        globals.scenes.reportError(
            "Failed to show the splash screen - Please check if its pictures exist and are correct.",
            error.what());
        // Leaving here schedules nothing, so no callback touches a picture that was never made.
        return;
    }

    engine::Scheduler& scheduler = globals.engine.scheduler;
    scheduler.after(faceDelay, [this, &scheduler] {
        scheduler.fade(mouth_, 1, faceFadeTime);
        scheduler.fade(openEyes_, 1, faceFadeTime);
    });
    for (const auto time : blinkTimes)
        scheduler.after(time, [this] { toggleBlink(); });
    scheduler.after(splashTime, [this] { leaveSplash(); });
}

void Splash::showFace() {
    engine::Stage& stage = globals_.engine.stage;
    splashGroup_ = stage.newGroup();
    picture_ = stage.newImage("splashscreen.jpg", engine::fullScreen.size(), engine::fullScreen.centre());
    openEyes_ = stage.newImage("splasheyes.png", {41, 14}, {65, 130});
    closedEyes_ = stage.newImage("splasheyesclosed.png", {41, 14}, {65, 131});
    mouth_ = stage.newImage("splashmouth.png", {43, 20}, {64, 152});
    for (const engine::Object image : {picture_, openEyes_, closedEyes_, mouth_})
        splashGroup_.insert(image);
    // The open eyes are hidden by opacity and not by `visible`, because toggleBlink reads
    // `visible` to tell which way to switch.
    openEyes_->alpha = 0;
    mouth_->alpha = 0;
    closedEyes_->visible = false;
}

void Splash::toggleBlink() {
    // The eyes start open, so the toggles at 2700 and 3100 ms shut them with a sound, and those at
    // 2800 and 3250 ms open them silently.
    const bool closing = openEyes_->visible;
    openEyes_->visible = !closing;
    closedEyes_->visible = closing;
    if (closing)
        blink_.play();
}

void Splash::leaveSplash() {
    // The splash group outlives its pictures as the parent of all scenes, so only the images are
    // destroyed below.
    splashGroup_.insert(globals_.scenes.scenewrightView);
    advanceRating(globals_);
    globals_.engine.platform.audio.stopAll();
    blink_.dispose();
    for (const engine::Object image : {picture_, mouth_, openEyes_, closedEyes_})
        image.destroy();
    globals_.changeScene("title");
}

} // namespace coralwend::app
