#include "menus/page.h"

#include <utility>

namespace coralwend::menus {
namespace {

using namespace std::chrono_literals;
using engine::Object;

constexpr engine::Point smokeSource{360, 60};
constexpr double puffsPerSecond = 2;

const engine::particlepreset puff{
    .image = "puff.png",
    .size = {149, 140},
    .speedVariation = 20,
    .alpha = 0,
    .alphaVariation = 0.15,
    .fadeInSpeed = 1,
    .fadeOutSpeed = -0.3,
    .fadeOutDelay = 2500ms,
    .scale = 0.05,
    .scaleVariation = 0.2,
    .growthSpeed = 0.1,
    .scaleOutSpeed = 0.01,
    .scaleOutDelay = 2500ms,
    .weight = -0.007,
    .rotationVariation = 360,
    .spin = 10,
    .shape = engine::EmissionShape::line,
    .radius = 5,
    .lifeTime = 7000ms,
    .colorChange = {-0.078, -0.078, -0.059},
};

void startSmoke(engine::ParticleSystem& particles, Object group) {
    group.insert(particles.createEmitter("Smoke1", smokeSource, 0, true));
    particles.createType("SmokeParticles", puff);
    particles.attach("Smoke1", "SmokeParticles", puffsPerSecond, 9999ms);
    particles.start("Smoke1");
}

} // namespace

Page::Page(app::Globals& shared, const std::string& landscape)
    : globals(shared), group(shared.engine.stage.newGroup()),
      background(newImage(landscape, engine::fullScreen.size(), engine::fullScreen.centre())),
      click_(shared.engine.platform.audio, "button.wav") {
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
    globals.engine.platform.audio.stopAll();
    click_.dispose();
    globals.engine.Particles.cleanUp();
    for (const Object object : group.children())
        object.setTouchListener(nullptr);
}

} // namespace coralwend::menus
