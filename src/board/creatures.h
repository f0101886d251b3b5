#pragma once

#include "art/sheetdescriptor.h"
#include "board/sceneflags.h"
#include "engine/stage.h"

#include <span>
#include <string_view>

namespace coralwend::board {

/// One sprite of a creature.
struct creaturepart {
    std::string_view name;
    engine::Sequence sequence; ///< A single frame for the body, which never plays.
    double xOffset = 0;        ///< From the body, in sheet units.

    bool moves() const { return sequence.frames.size() > 1; }
};

/// An animated cut-out: a still body and moving parts, all drawn at one point.
struct creaturekind {
    Element element;
    std::string texture;
    const art::sheetdescriptor& descriptor;
    std::vector<creaturepart> parts; ///< Bottom to top.
    std::string_view hidesEyes;      ///< The part whose frames bring their own eye while it plays, if any.
    int idleOdds = 40;               ///< One frame in this many starts one of the moving parts.
};

/// In the order of their idle rolls.
std::span<const creaturekind> creaturekinds();

} // namespace coralwend::board
