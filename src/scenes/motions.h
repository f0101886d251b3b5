#pragma once

// What moves through a finished picture. Every motion adds a fixed step on each frame.

#include "board/puzzlecontent.h"

namespace coralwend::scenes {

/// The pterosaur drifts by `step` units a frame, rocking as it goes.
board::Motion pterflight(double step);

/// The blue train pulls out to the right.
board::Motion traindeparture();

/// What the triceratops does while the long train stands at the station.
enum class Passenger { none, boarding, alighting };
/// The long train runs in from the right and out to the left. It stops only for a passenger.
board::Motion trainrun(Passenger passenger);

/// The two small trains pass each other.
board::Motion crossingrun();

} // namespace coralwend::scenes
