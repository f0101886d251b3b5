/*
 * Plain values that carry one touch or key event from the host through the engine to its
 * listeners.
 */
#pragma once

#include "engine/geometry.h"

namespace coralwend::engine {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    Point position; ///< In content units.
};

enum class Key { back, other };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key = Key::back;
    KeyPhase phase = KeyPhase::down;
};

} // namespace coralwend::engine
