#pragma once

// The records of puzzles 2 to 12, and the words that they are written in.

#include "scenes/effects.h"
#include "scenes/motions.h"
#include "scenes/props.h"
#include "scenes/trains.h"

namespace coralwend::scenes {

using board::creature;
using enum board::Element;

extern const board::puzzlecontent puzzle2, puzzle3, puzzle4, puzzle5, puzzle6, puzzle7, puzzle8, puzzle9,
    puzzle10, puzzle11, puzzle12;

} // namespace coralwend::scenes
