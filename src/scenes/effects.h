#pragma once

#include "board/puzzlecontent.h"

namespace coralwend::scenes {

/// The smoke from the funnel of an engine.
board::Member funnelsmoke(board::Element element, std::string emitter, engine::Point funnel);
/// The smoke over the crater of "volcano.jpg".
board::Cast plume();
/// Flakes from above the top edge, with a little mist among them.
board::Cast snow();

} // namespace coralwend::scenes
