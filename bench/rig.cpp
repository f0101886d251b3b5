/*
 * Plays the real game frame by frame on a clock that skips the waits. The logic runs for each
 * frame, but only the last of a run is drawn. Opening, solving and leaving a puzzle are built on
 * those runs, partly through the finger, whose own frames come back to the rig.
 */
#include "bench/rig.h"

#include "host/desktop.h"

namespace coralwend::bench {
namespace {

constexpr int pieceCount = 24;
/// Showing every frame would make a tour take many minutes without a graphics card.
constexpr int stride = 5;

} // namespace

engine::TextureId NotingGraphics::loadImage(const std::string& file) {
    return loaded.emplace_back(host::Graphics::loadImage(file), file).first;
}

std::vector<engine::Cutout> NotingGraphics::cutOut(const std::string& picture,
                                                   const std::vector<engine::Stencil>& stencils) {
    std::vector<engine::Cutout> cutouts = host::Graphics::cutOut(picture, stencils);
    // The source picture is noted without a texture so that a floor loads that file too. Cutouts
    // and stencils match by index.
    loaded.emplace_back(engine::TextureId::none, picture);
    for (std::size_t i = 0; i < cutouts.size(); ++i)
        loaded.emplace_back(cutouts[i].texture, stencils[i].mask);
    return cutouts;
}

Rig::Rig(engine::Size pixels) : window(pixels, host::Window::Mode::windowed) {
    host::tuneAllocatorForPictures();
    while (game.currentScene() != "title")
        frames(stride);
    game.globals().settings.store("numberofpieces", double{pieceCount});
}

void Rig::awaitFrame() {
    // With a 16 ms frame, 5 ms of work skips 11. After 20 ms nothing is skipped, and the next
    // frame counts from the late time, so delays are not caught up.
    system.skipTo(lastFrame_ + engine::frameTime(1));
    lastFrame_ = system.now();
}

void Rig::frames(int count) {
    for (int i = 0; i < count; ++i) {
        awaitFrame();
        engine.frame();
    }
    // Without this check, the loops that wait for a scene or a fade could run for ever once the
    // game had stopped.
    if (engine.exit() || engine.alerts.current())
        throw std::runtime_error("the game stopped in " + game.currentScene());
    SDL_PumpEvents();
    engine.stage.flatten(list);
    graphics.draw(window.renderer(), list);
    SDL_RenderPresent(window.renderer());
}

void Rig::finishFade() {
    while (game.globals().scenes.isChangingScene())
        frames(stride);
}

void Rig::openPuzzle(int number) {
    finger_.open(number, pieceCount);
    finishFade();
}

void Rig::solve() {
    while (!finger_.loosePieces().empty()) {
        const engine::Appearance piece = finger_.pickUp();
        finger_.carryTo(tests::Hand::homeOf(piece));
        frames(stride);
        finger_.letGo();
        // Lets the game act on the drop before the loose pieces are looked up again.
        frames(1);
    }
}

void Rig::backToTitle() {
    engine.key({engine::Key::back, engine::KeyPhase::down});
    engine.key({engine::Key::back, engine::KeyPhase::up});
    finger_.waitFor("title");
    finishFade();
}

} // namespace coralwend::bench
