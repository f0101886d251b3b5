#pragma once

#include "board/puzzlecontent.h"

#include <span>

namespace coralwend::scenes {

/// In the order of the title menu's row.
std::span<const board::puzzlecontent* const> allPuzzles();

} // namespace coralwend::scenes
