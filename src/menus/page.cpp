/*
 * Supplies what the menu screens share: scenery, smoke, object creation, fades and clicking
 * controls. New objects join the page's group only through `stack`, in the order given, so the
 * caller decides what covers what. `animate` is meant for each frame, and `close` for the end of
 * the page.
 */
#include "menus/page.h"

#include "app/smoke.h"

#include <utility>

namespace coralwend::menus {
namespace {

using engine::Object;

constexpr engine::Point smokeSource{360, 60};

void startSmoke(engine::ParticleSystem& particles, Object group) {
    // The emitter and the particle type are joined by their names, so both must exist before
    // `attach`, and the strings must match.
    group.insert(particles.createEmitter("Smoke1", smokeSource, 0, true));
    particles.createType("SmokeParticles", app::smokePuffs(app::craterPuff));
    particles.attach("Smoke1", "SmokeParticles", app::puffsPerSecond, app::smokeDuration);
    particles.start("Smoke1");
}

} // namespace

Page::Page(app::Globals& shared, const std::string& landscape)
    : globals(shared), group(shared.engine.stage.newGroup()),
      background(newImage(landscape, engine::fullScreen.size(), engine::fullScreen.centre())),
      click_(shared.engine.platform.audio, "button.wav") {
    // The landscape goes in first, so that the smoke and all that is stacked later lie in front of
    // it.
    group.insert(background);
    startSmoke(globals.engine.Particles, group);
}

Object Page::newImage(const std::string& file, engine::Size size, engine::Point position,
                      double scale) const {
    const Object image = globals.engine.stage.newImage(file, size, position);
    image->scale = {scale, scale};
    return image;
}

Object Page::newText(const std::string& text, const std::string& font, double size, engine::Point position,
                     engine::Color color) const {
    const Object object = globals.engine.stage.newText(text, font, size);
    object->position = position;
    object->color = color;
    return object;
}

void Page::stack(const Layers& layers) const {
    for (const Object layer : layers)
        group.insert(layer);
}

void Page::fade(const Layers& objects, double alpha) const {
    for (const Object object : objects)
        globals.engine.scheduler.fade(object, alpha, fadeTime);
}

void Page::listen(Object control, app::Press press) const {
    // The caller's handler is moved into the lambda before the lambda takes its place, so it is
    // kept and runs after the click. The lambda also holds `this`: the page must outlive its
    // listeners.
    press.onPress = [this, onPress = std::move(press.onPress)] {
        click_.play();
        if (onPress)
            onPress();
    };
    app::listenForPress(globals.engine, control, std::move(press));
}

void Page::animate(Object front) const {
    globals.engine.Particles.update();
    front.raise();
}

void Page::close() {
    // Sounds stop before the click is disposed of, so it is not taken away while playing.
    globals.engine.platform.audio.stopAll();
    click_.dispose();
    globals.engine.Particles.cleanUp();
    for (const Object object : group.children())
        object.setTouchListener(nullptr);
}

} // namespace coralwend::menus
