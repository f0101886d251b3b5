#pragma once

#include "app/globals.h"

namespace coralwend::app {

/// Counts this launch. From the fourth on it asks for a rating, until it has had an answer.
void advanceRating(Globals& globals);

} // namespace coralwend::app
