#pragma once

#include "board/presets.h"
#include "engine/engine.h"

namespace coralwend::board {

/// The stars that fall, or the bubbles that rise, over a finished puzzle, and burst when touched.
class Celebration {
public:
    /// Draws the theme and loads all that it will show. `pop` must outlive the particles.
    Celebration(engine::Engine& engine, engine::Object scenegroup, const engine::Sound& pop);
    Celebration(const Celebration&) = delete;
    Celebration& operator=(const Celebration&) = delete;

    engine::Object emitter() const { return emitter_; }
    /// One frame: perhaps makes a floater, then moves and raises them all.
    void step();
    void removeListeners() const;

private:
    enum class Theme { stars, bubbles };
    struct Floater {
        engine::Object image;
        double speed; ///< Downward, in units per frame.
    };

    void spawnfloater();
    void burstfloater(engine::Object floater, engine::Point touched);

    engine::Engine& engine_;
    engine::Object scenegroup_;
    Theme celebrationtheme_;
    engine::Image floaterImage_;
    emitterpreset burst_;
    engine::Object emitter_;
    std::vector<Floater> floaters_;
};

} // namespace coralwend::board
