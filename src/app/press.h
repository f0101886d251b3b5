#pragma once

#include "engine/engine.h"

#include <functional>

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
    /// Acts before it shows at rest, so that a fade that the action starts runs from the pressed opacity.
    bool actsBeforeRestoring = false;
    /// Sees each event of the pressing touch, from its beginning to its release.
    std::function<void(const engine::Touch&)> onTouch;
    /// Takes the place of setting the control's own opacity.
    std::function<void(double)> setOpacity;
    /// Sliding off does not undo the press.
    bool everywhereInside = false;
    /// A cancelled touch counts as a release. Otherwise it leaves the control just as it is.
    bool cancelReleases = false;
};

/// Makes `press` the control's touch listener, in place of any earlier one.
void listenForPress(engine::Engine& engine, engine::Object control, Press press);

} // namespace coralwend::app
