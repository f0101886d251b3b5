#pragma once

#include "app/globals.h"
#include "engine/sound.h"

namespace coralwend::app {

/// The first screen: a face appears, blinks twice and hands the display over to the title menu.
class Splash {
public:
    /// A picture that fails to load is reported, and the game goes no further.
    explicit Splash(Globals& globals);

private:
    void showFace();
    void toggleBlink();
    void leaveSplash();

    Globals& globals_;
    engine::Sound blink_;
    engine::Object splashGroup_;
    engine::Object picture_;
    engine::Object openEyes_;
    engine::Object closedEyes_;
    engine::Object mouth_;
};

} // namespace coralwend::app
