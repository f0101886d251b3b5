/*
 * Simulates particles frame by frame. Starting an emitter resets its emissions and sends out their
 * first particles; each update then moves the living particles, drops the dead ones and lets
 * running emissions send more. Emissions and particles point into the stored types, so a type must
 * outlast both. The stage owns the display objects, and a particle counts as dead once its object
 * is gone.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

namespace coralwend::engine {
namespace {

constexpr double frameSeconds = 1.0 / framesPerSecond;
/// The pull of a weight of 1, in units per second per second. With it smoke rises about a hundred units in
/// its life, and a snowflake reaches the ground within its own.
constexpr double gravity = 900;
/// Units per second for a speed of 1.
constexpr double pace = 0.85;

/// An opacity or a colour channel, one frame later.
double shifted(double fraction, double change) {
    return std::clamp(fraction + change * frameSeconds, 0.0, 1.0);
}

} // namespace

Object ParticleSystem::createEmitter(const std::string& name, Point position, double rotation, bool loops) {
    const Object object = stage_.newGroup();
    object->position = position;
    object->rotation = rotation;
    // Reusing a name starts over without emissions, sound or scale, so attach and configure after
    // this.
    emitters_[name] = Emitter{.object = object, .loops = loops};
    return object;
}

void ParticleSystem::createType(const std::string& name, const particlepreset& preset) {
    // Assigning to an existing name keeps its address, so emissions and living particles that
    // point to it go on with the new preset.
    types_[name] = Type{preset, stage_.loadImage(preset.image)};
}

void ParticleSystem::attach(const std::string& emitter, const std::string& type, double perSecond,
                            Time duration) {
    // Both names must exist already, or `at` throws. Map entries do not move, so the pointer stays
    // valid as types are added.
    emitters_.at(emitter).emissions.push_back({&types_.at(type), perSecond, duration});
}

void ParticleSystem::start(const std::string& emitter) {
    Emitter& started = emitters_.at(emitter);
    if (started.sound)
        started.sound->play();
    for (Emission& emission : started.emissions) {
        emission = {emission.type, emission.perSecond, emission.duration, true};
        // At once, since the emitter may be moved and started again before the next frame.
        advance(started, emission);
    }
}

void ParticleSystem::raiseParticles() const {
    // The vector runs from oldest to newest, so raising in this order leaves the newest on top.
    for (const Particle& particle : particles_)
        if (particle.object)
            particle.object.raise();
}

void ParticleSystem::update() {
    for (Particle& particle : particles_)
        advance(particle);
    // This also drops particles whose object was destroyed from elsewhere, for instance along with
    // its group.
    std::erase_if(particles_, [](const Particle& particle) { return !particle.object; });
    // Emissions come after the particles, so one born in this loop first moves in the next update.
    for (auto& [name, emitter] : emitters_)
        for (Emission& emission : emitter.emissions)
            if (emission.running)
                advance(emitter, emission);
}

void ParticleSystem::cleanUp() {
    // Clearing the containers alone would leave the objects on the stage.
    for (const Particle& particle : particles_)
        particle.object.destroy();
    for (const auto& [name, emitter] : emitters_)
        emitter.object.destroy();
    particles_.clear();
    emitters_.clear();
    types_.clear();
}

void ParticleSystem::advance(const Emitter& emitter, Emission& emission) {
    // Comparing running totals avoids rounding drift. At 60 frames and 30 particles per second,
    // one leaves at frame 0, none at frame 1 (60 > 30) and the next at frame 2 (60 <= 60).
    for (; emission.sent * framesPerSecond <= emission.frames * emission.perSecond; ++emission.sent)
        emit(emitter, *emission.type);
    // Resets the counters when the time is up. A looping emission stays running and begins again
    // on the next update; any other stops.
    if (frameTime(++emission.frames) >= emission.duration)
        emission = {emission.type, emission.perSecond, emission.duration, emitter.loops};
}

void ParticleSystem::emit(const Emitter& emitter, const Type& type) {
    const Object group = emitter.object.parent();
    // An emitter outside any group sends out nothing, yet its emission goes on counting.
    if (!group)
        return;
    const particlepreset& preset = type.preset;
    const auto vary = [&](double value, double variation) { return value + variation * random_.fraction(); };

    const double turn = emitter.object->rotation;
    // Taking off 90 turns the heading upward, and taking off half the variation centres the fan.
    // With no turn and a variation of 40, headings run from -110 to -70.
    double heading = vary(turn - 90 - preset.directionVariation / 2, preset.directionVariation);
    Point offset;
    if (preset.shape == EmissionShape::line) {
        // Spreads births along the whole line: a radius of 10 gives offsets from -10 to 10.
        offset = direction(turn) * vary(-preset.radius, 2 * preset.radius);
    } else if (preset.shape == EmissionShape::ring) {
        heading = vary(0, 360);
        offset = direction(heading) * preset.radius;
        // Facing the emitter, a particle with a negative speed backs away from it.
        if (preset.facesEmitter)
            heading += 180;
    }

    const double scale = std::min(vary(preset.scale, preset.scaleVariation), preset.maximumScale);
    const Object object =
        stage_.newImage(type.image, preset.size, emitter.object->position + offset * emitter.scale);
    object->scale = Point{scale, scale} * emitter.scale;
    object->rotation = vary(preset.followsEmitter ? turn : 0, preset.rotationVariation);
    object->alpha = std::min(vary(preset.alpha, preset.alphaVariation), 1.0);
    object->color = preset.color;
    object->blend = preset.blend;
    group.insert(object);

    const double speed = vary(preset.speed, preset.speedVariation);
    // A negative speed is stored as a positive one with the heading reversed: -50 at 30 degrees
    // becomes 50 at 210.
    particles_.push_back({.object = object,
                          .preset = &preset,
                          .direction = direction(speed < 0 ? heading + 180 : heading),
                          .speed = std::abs(speed),
                          .scale = scale,
                          .emitterScale = emitter.scale});
}

void ParticleSystem::advance(Particle& particle) {
    const particlepreset& preset = *particle.preset;
    const Time age = frameTime(++particle.frames);
    // Kept in a variable because `shown` may refer to the spare properties inside it, when the
    // object is gone.
    Object::Access access = particle.object.properties();
    Properties& shown = access.get();

    // Compounds each frame: a change of -10 takes a speed of 100 to 90, then 81. The fall speed is
    // kept apart, so neither this nor the emitter's scale affects it.
    particle.speed *= 1 + preset.speedChange / 100;
    particle.fallSpeed += preset.weight * gravity * frameSeconds;
    const Point velocity =
        particle.direction * (particle.speed * pace * particle.emitterScale) + Point{0, particle.fallSpeed};
    shown.position = shown.position + velocity * frameSeconds;
    shown.rotation += preset.spin * frameSeconds;

    // Speeds are added as they are, so shrinking needs a negative `scaleOutSpeed`, just as fading
    // out needs a negative `fadeOutSpeed`.
    const double growth = age > preset.scaleOutDelay ? preset.scaleOutSpeed : preset.growthSpeed;
    particle.scale = std::min(particle.scale + growth * frameSeconds, preset.maximumScale);
    shown.scale = Point{particle.scale, particle.scale} * particle.emitterScale;

    // With a delay of zero this holds from the first frame, and `fadeInSpeed` is never used.
    const bool fadingOut = age > preset.fadeOutDelay;
    shown.alpha = shifted(shown.alpha, fadingOut ? preset.fadeOutSpeed : preset.fadeInSpeed);
    shown.color = {shifted(shown.color.red, preset.colorChange.red),
                   shifted(shown.color.green, preset.colorChange.green),
                   shifted(shown.color.blue, preset.colorChange.blue)};

    // Zero opacity ends a particle only while it fades out, so one that starts invisible can still
    // fade in.
    if (age >= preset.lifeTime || (fadingOut && shown.alpha <= 0))
        particle.object.destroy();
}

} // namespace coralwend::engine
