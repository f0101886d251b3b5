#pragma once

#include "engine/engine.h"

namespace coralwend::app {

/// Whether the point lies within the object's unscaled size round its position. A control drawn small
/// thus forgives a finger that strays a little.
bool withinbounds(engine::Object object, engine::Point point);

/// How a control answers a finger. While pressed it has the focus and shows at half opacity, unless the
/// finger has left it; it acts on a release inside.
struct Press {
    engine::Action onPress;
    engine::Action onRelease;
    /// For a control that leaves the screen: it fades out still looking pressed.
    bool staysDimmed = false;
};

/// Makes `press` the control's touch listener. The touch also goes on to the objects beneath.
void listenForPress(engine::Engine& engine, engine::Object control, Press press);

} // namespace coralwend::app
