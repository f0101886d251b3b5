#pragma once

// A puzzle's record worked out into single images. The living picture and the baked one both start here,
// which is why nothing jumps when the last piece lands.

#include "board/creatures.h"
#include "board/puzzlecontent.h"

namespace coralwend::board {

/// Null for an element that is no creature.
const creaturekind* kindOf(Element element);

/// The backdrop and every member that is switched on, each with its figures. Throws for a record that
/// switches on a car or a rider without its engine.
Cast membersOf(const puzzlecontent& content);

/// What is seen at the moment of completion, bottom to top.
std::vector<Figure> stillPicture(const puzzlecontent& content);

} // namespace coralwend::board
