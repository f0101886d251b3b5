#pragma once

#include "engine/engine.h"
#include "host/audio.h"
#include "host/documents.h"
#include "host/graphics.h"
#include "host/input.h"
#include "host/system.h"
#include "host/window.h"

namespace coralwend::host {

/// Gives pictures pages of their own, which go back to the system with them.
void tuneAllocatorForPictures();

/// When the next frame is due, after one that was due at `due` and started at `started`. Small delays don't
/// add up, and a frame that was really late moves all later ones: it is never made up with a burst.
constexpr engine::Time nextFrameDue(engine::Time due, engine::Time started) {
    constexpr engine::Time period = engine::frameTime(1);
    return (started - due > period / 4 ? started : due) + period;
}

/// The whole host: a window, a sound device and a documents folder, and the loop that runs an engine on them.
class Desktop {
public:
    Desktop(engine::Size size, Window::Mode mode, const std::filesystem::path& assets,
            const std::filesystem::path& documents);

    engine::Platform platform() { return {graphics_, audio_, documents_, system_}; }
    /// Runs frames, sleeping in between, until the game asks to end or the window is closed.
    engine::Exit run(engine::Engine& engine);
    /// One frame: the waiting events, the game, the picture. Returns whether anything had to be drawn.
    bool step(engine::Engine& engine);

private:
    void handle(const SDL_Event& event, engine::Engine& engine);
    void handle(const SDL_WindowEvent& event);

    Window window_;
    Graphics graphics_;
    Audio audio_;
    Documents documents_;
    System system_;
    Pointer pointer_;

    engine::DrawList shown_;
    engine::DrawList next_;
    bool damaged_ = true; // The window no longer holds `shown_`.
    bool minimised_ = false;
};

} // namespace coralwend::host
