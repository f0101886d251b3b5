/*
 * Runs the engine against a real window. `run` keeps the pace, and each `step` passes on the
 * waiting events, advances the game and flattens the stage into `next_`. That list is drawn only
 * if it differs from `shown_` or the window has lost its contents, which `damaged_` records.
 */
#include "host/desktop.h"

#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace coralwend::host {

// Setting the threshold by hand also stops glibc from adjusting it. A picture of 200 by 200 pixels
// takes 160,000 bytes, above the 131,072 set here, and so gets its own mapping.
void tuneAllocatorForPictures() {
#ifdef __GLIBC__
    // By default the threshold creeps up, and the heap keeps the room of screens long left.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

Desktop::Desktop(engine::Size size, Window::Mode mode, const std::filesystem::path& assets,
                 const std::filesystem::path& documents)
    : window_(size, mode), graphics_(assets, window_.screen()), audio_(assets), documents_(documents) {
    tuneAllocatorForPictures();
    window_.setIcon(assets / "icon@4x.png");
}

engine::Exit Desktop::run(engine::Engine& engine) {
    engine::Time due = system_.now();
    while (!engine.exit()) {
        std::this_thread::sleep_for(due - system_.now());
        // Started a tenth of a period late, the next frame still counts from `due`; started half a
        // period late, it counts from now.
        due = nextFrameDue(due, system_.now());
        step(engine);
    }
    return *engine.exit();
}

bool Desktop::step(engine::Engine& engine) {
    // Polling stops as soon as the game has ended, so later events don't reach it.
    for (SDL_Event event; !engine.exit() && SDL_PollEvent(&event);)
        handle(event, engine);
    engine.frame();
    // A minimised game has still had its frame: only the drawing is skipped.
    if (minimised_ || engine.exit())
        return false;

    engine.stage.flatten(next_);
    if (!damaged_ && next_ == shown_)
        return false;
    shown_.swap(next_);
    damaged_ = false;
    graphics_.draw(window_.renderer(), shown_);
    SDL_RenderPresent(window_.renderer());
    return true;
}

void Desktop::handle(const SDL_Event& event, engine::Engine& engine) {
    if (const auto touch = pointer_.translate(event, graphics_.screen(), window_.points())) {
        engine.touch(*touch);
    } else if (const auto key = backKey(event)) {
        engine.key(*key);
    } else if (event.type == SDL_WINDOWEVENT) {
        handle(event.window);
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
        // SDL sends this when render targets have lost their contents. The picture must then be
        // drawn again even if the list is unchanged.
        graphics_.forgetReductions();
        damaged_ = true;
    } else if (event.type == SDL_QUIT) {
        engine.requestExit();
    }
}

void Desktop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        // If only the contents were lost, the scale is the same and `resize` keeps the rasterised
        // texts.
        graphics_.resize(window_.screen());
        damaged_ = true;
        break;
    default:
        break;
    }
}

} // namespace coralwend::host
