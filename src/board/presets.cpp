/*
 * Describes the particle effects of the board as plain data and registers them with the particle
 * system. A preset function only fills in an emitterpreset; nothing exists on screen until
 * createEmitter is given it, and nothing is sent out until the emitter is started by name. The
 * names are the only link between an emitter, its types and later calls, so they have to agree
 * wherever they are used.
 */
#include "board/presets.h"

namespace coralwend::board {

using namespace std::chrono_literals;
using engine::particlepreset;

namespace {

// A place to be created at. Celebration moves its emitter to the touch before every start.
constexpr engine::Point restingPlace{348, 254};
constexpr auto emission = 500ms;

// Bursts use "E3" and the sparkles "E1", so both emitters can live in one particle system.
// Confetti and splats can share a name because a visit creates just one of them.
emitterpreset burst(std::vector<Attachment> attachments) {
    return {.name = "E3", .position = restingPlace, .scale = 0.45, .attachments = std::move(attachments)};
}

/// What all bursts share: they spring to their full size at once, and linger.
particlepreset splash(std::string image, engine::Size size, engine::Time fadeOutDelay) {
    return {.image = std::move(image),
            .size = size,
            .alpha = 0.85,
            .fadeOutSpeed = -0.2,
            .fadeOutDelay = fadeOutDelay,
            .scale = 0.1,
            .growthSpeed = 10,
            .maximumScale = 2.5,
            .rotationVariation = 360,
            .lifeTime = 8000ms};
}

} // namespace

engine::Object createEmitter(engine::ParticleSystem& particles, const emitterpreset& preset) {
    const engine::Object emitter =
        particles.createEmitter(preset.name, preset.position, preset.rotation, preset.loops);
    particles.setScale(preset.name, preset.scale);
    for (const Attachment& attachment : preset.attachments) {
        // A type is created before it is attached, since attach refers to it by name alone.
        particles.createType(attachment.type, attachment.preset);
        particles.attach(preset.name, attachment.type, attachment.perSecond, attachment.duration);
    }
    return emitter;
}

emitterpreset sparkles() {
    const particlepreset fairyDust{.image = "colored_stars.png",
                                   .size = {128, 128},
                                   .speed = 100,
                                   .speedVariation = 25,
                                   .directionVariation = 360,
                                   .alpha = 0,
                                   .alphaVariation = 0.25,
                                   .fadeInSpeed = 2,
                                   .fadeOutSpeed = -1,
                                   .fadeOutDelay = 500ms,
                                   .scale = 0.01,
                                   .scaleVariation = 0.25,
                                   .growthSpeed = 0.25,
                                   .rotationVariation = 360,
                                   .spin = 90,
                                   .lifeTime = 4000ms,
                                   .blend = engine::Blend::add};
    // At 10 a second for 500 ms, one start asks for about five particles.
    return {.name = "E1", .position = restingPlace, .attachments = {{"FairyDust", fairyDust, 10, emission}}};
}

emitterpreset confetti() {
    // The splash leaves speed, direction, weight and spin unset, so what makes paper scatter and
    // flutter is added here.
    particlepreset paper = splash("confetti.png", {32, 32}, 1000ms);
    paper.speed = 70;
    paper.speedVariation = 3;
    paper.speedChange = -1;
    paper.directionVariation = 360;
    paper.weight = 0.03;
    paper.spin = 10;
    return burst({{"BigSplat", paper, 6, emission}});
}

emitterpreset splats() {
    particlepreset big = splash("splat.png", {128, 128}, 2000ms);
    // Equal negative changes on all three channels darken the paint as it ages. The starting
    // colour is not set here, because Celebration chooses one before each burst.
    big.colorChange = {-0.039, -0.039, -0.039};

    // Copied after the colour change is set, so the small splats darken in the same way and linger
    // for the same 2000 ms. Later edits to the big splat above this line reach them too, unless
    // they are overridden below.
    particlepreset small = big;
    small.image = "splat1.png";
    small.speed = -300;
    small.speedChange = -7;
    small.directionVariation = 1;
    small.followsEmitter = true;
    small.scaleVariation = 2;
    small.maximumScale = 1;
    small.shape = engine::EmissionShape::ring;
    small.radius = 50;
    small.facesEmitter = true;
    return burst({{"BigSplat", big, 1, emission}, {"SmallSplats", small, 5, emission}});
}

} // namespace coralwend::board
