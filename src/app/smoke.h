#pragma once

// The one kind of smoke, which rises from craters and funnels alike.

#include "engine/particles.h"

namespace coralwend::app {

inline constexpr double puffsPerSecond = 2;
inline constexpr std::chrono::milliseconds smokeDuration{9999};
inline constexpr engine::Size craterPuff{149, 140};

/// Slow puffs that grow, darken and fade as they rise.
inline engine::particlepreset smokePuffs(engine::Size size) {
    using namespace std::chrono_literals;
    return {.image = "puff.png",
            .size = size,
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
            .colorChange = {-0.078, -0.078, -0.059}};
}

} // namespace coralwend::app
