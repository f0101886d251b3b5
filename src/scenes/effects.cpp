/*
 * Builds the cast members for smoke and snow, each an element with an emitter. Both kinds of smoke
 * go through one helper, which takes the rate and duration from the app's shared smoke values, so
 * they differ only in element, names, source and puff size. Snow puts two particle presets of its
 * own into a single emitter.
 */
#include "scenes/effects.h"

#include "app/smoke.h"

namespace coralwend::scenes {

using namespace std::chrono_literals;
using board::Element;
using engine::EmissionShape;

namespace {

// `emitter` names the emitter and `type` its attachment. Both are taken by value and moved into
// place.
board::Member smoke(Element element, std::string emitter, engine::Point source, std::string type,
                    engine::Size puff) {
    const board::Attachment puffs{std::move(type), app::smokePuffs(puff), app::puffsPerSecond,
                                  app::smokeDuration};
    return {.element = element,
            .emitter = board::emitterpreset{
                .name = std::move(emitter), .position = source, .loops = true, .attachments = {puffs}}};
}

} // namespace

board::Member funnelsmoke(Element element, std::string emitter, engine::Point funnel) {
    return smoke(element, std::move(emitter), funnel, "SmokeParticles", {112, 105});
}

board::Cast plume() {
    return {smoke(Element::volcanoplume, "Smoke3", {370, 60}, "SmokeParticles3", app::craterPuff)};
}

board::Cast snow() {
    // The alpha of 0 makes a flake start unseen, so the fade-in is what brings it into view.
    const engine::particlepreset flakes{.image = "snow.png",
                                        .size = {64, 64},
                                        .speed = 75,
                                        .speedVariation = 100,
                                        .directionVariation = 45,
                                        .alpha = 0,
                                        .fadeInSpeed = 2,
                                        .fadeOutSpeed = -1,
                                        .fadeOutDelay = 3000ms,
                                        .scale = 0.25,
                                        .scaleVariation = 1,
                                        .growthSpeed = 0.25,
                                        .weight = 0.02,
                                        .spin = 30,
                                        .shape = EmissionShape::line,
                                        .radius = 240,
                                        .lifeTime = 4000ms,
                                        .blend = engine::Blend::add};
    // The mist fades in at 0.2 against the flakes' 2, a tenth of the speed. Speed, scale, growth
    // and blend stay at the preset's defaults.
    const engine::particlepreset mist{.image = "smoke.png",
                                      .size = {256, 256},
                                      .alpha = 0,
                                      .fadeInSpeed = 0.2,
                                      .fadeOutSpeed = -0.5,
                                      .fadeOutDelay = 2000ms,
                                      .scaleVariation = 1.5,
                                      .weight = 0.02,
                                      .rotationVariation = 360,
                                      .spin = 10,
                                      .shape = EmissionShape::line,
                                      .radius = 100,
                                      .lifeTime = 4000ms};
    // At y -100 the emitter sits above the top edge. With 25 flakes a second and a life of 4
    // seconds, about 100 are in the air at once; the mist, at 2 a second, adds about 8.
    const board::emitterpreset cloud{
        .name = "E5",
        .position = {240, -100},
        .rotation = 180,
        .loops = true,
        .attachments = {{"Snow", flakes, 25, 99999ms}, {"Smoke", mist, 2, 99999ms}}};
    return {{.element = Element::snowfall, .emitter = cloud}};
}

} // namespace coralwend::scenes
