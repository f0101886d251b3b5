#pragma once

#include "menus/hold.h"

namespace coralwend::menus {

/// The circle that has to be held to reach the parents' screen.
class ParentsGate {
public:
    ParentsGate(const Page& page, engine::Point position, engine::Action onOpen);

    Layers lowerLayers() const { return {circle_, label_}; }
    Layers upperLayers() const { return {hint_}; }

private:
    engine::Object circle_;
    engine::Object label_;
    engine::Object hint_;
    Hold hold_;
};

} // namespace coralwend::menus
