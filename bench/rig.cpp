#include "bench/rig.h"

#include "art/piecelayout.h"
#include "host/desktop.h"

#include <algorithm>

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
    system.skipTo(lastFrame_ + engine::frameTime(1));
    lastFrame_ = system.now();
}

void Rig::frames(int count) {
    for (int i = 0; i < count; ++i) {
        awaitFrame();
        engine.frame();
    }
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

void Rig::open(const std::string& scene) {
    game.globals().changeScene(scene);
    finishFade();
}

void Rig::solve() {
    const auto geometry = [](const engine::Appearance& piece) {
        return art::layoutFor(pieceCount).pieces[static_cast<std::size_t>(piece.frame - 1)];
    };
    const auto loose = [&](const engine::Appearance& object) {
        return !object.mask.empty() && object.position != geometry(object).piecehome;
    };
    for (int drags = 0; drags <= pieceCount; ++drags) {
        const std::vector<engine::Appearance> objects = engine.stage.describe();
        // The topmost, which no other piece can cover.
        const auto piece = std::find_if(objects.rbegin(), objects.rend(), loose);
        if (piece == objects.rend())
            return;
        const engine::Point drop = geometry(*piece).piecehome;
        engine.touch({engine::Phase::began, piece->position});
        engine.touch({engine::Phase::moved, drop});
        frames(stride);
        engine.touch({engine::Phase::ended, drop});
        frames(1);
    }
    throw std::runtime_error("cannot solve " + game.currentScene());
}

} // namespace coralwend::bench
