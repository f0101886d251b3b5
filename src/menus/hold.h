#pragma once

#include "menus/page.h"

namespace coralwend::menus {

/// A control that acts only once a finger has stayed on it for longer than a small child would.
class Hold {
public:
    struct Options {
        engine::Object control;
        /// Shown while the hold runs.
        engine::Object hint;
        /// Shows the control as pressed or at rest.
        std::function<void(double)> setOpacity;
        engine::Action onComplete;
    };

    /// Frames, not clock time: a little over three seconds.
    static constexpr int framesToComplete = 101;

    Hold(const Page& page, Options options);

    /// Puts the control and its hint back at rest. Completing a hold leaves both as they are.
    void rest();

private:
    void listen();
    void start();
    void follow(const engine::Touch& touch);
    void count();

    const Page& page_;
    Options options_;
    int frames_ = 0;
    engine::FrameListener counter_;
};

/// A hint for a `Hold`, in the player's language, on a tab of its own.
engine::Object newHint(const Page& page, std::string_view key, engine::Point position);

} // namespace coralwend::menus
