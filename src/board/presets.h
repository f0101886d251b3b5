#pragma once

#include "engine/particles.h"

namespace coralwend::board {

/// A particle type as one emitter sends it out.
struct Attachment {
    std::string type;
    engine::particlepreset preset;
    double perSecond;
    engine::Time duration;
};

struct emitterpreset {
    std::string name;
    engine::Point position;
    double rotation = 0;
    bool loops = false;
    double scale = 1;
    std::vector<Attachment> attachments;
};

/// Makes the emitter with its types, not yet started, and gives its display object.
engine::Object createEmitter(engine::ParticleSystem& particles, const emitterpreset& preset);

/// The sparkle where a piece snaps home.
emitterpreset sparkles();
/// The burst of a star.
emitterpreset confetti();
/// The burst of a bubble: one big splat of paint and some small ones round it.
emitterpreset splats();

} // namespace coralwend::board
