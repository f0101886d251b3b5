/*
 * Carries one touch from its start to its end or cancellation. `dispatch` drops stray phases,
 * `deliver` hands each event to the focus or to what lies under the finger, and a touch that
 * hardly travelled is then offered again as a tap.
 */
#include "engine/touches.h"

#include <cmath>
#include <utility>

namespace coralwend::engine {
namespace {

/// A touch that ends less than this far from where it began is also a tap.
constexpr double tapRadius = 10;

} // namespace

void Touches::dispatch(const Touch& touch) {
    if (touch.phase == Phase::began) {
        // Re-enters `dispatch` with the cancelled phase, which returns at once if `start_` is
        // empty.
        cancel();
        start_ = touch.position;
    }
    if (!start_)
        return;
    last_ = touch.position;
    if (touch.phase == Phase::began || touch.phase == Phase::moved) {
        deliver(touch);
        return;
    }

    // `start_` is emptied before the delivery, so a listener that calls `cancel` meanwhile finds
    // no touch to end twice.
    const Point travel = touch.position - *std::exchange(start_, std::nullopt);
    deliver(touch);
    // Only now, since the object with the focus must still get the closing event.
    releaseFocus();
    // Travel of (6, 8) measures exactly 10 and is no tap.
    if (touch.phase == Phase::ended && std::hypot(travel.x, travel.y) < tapRadius)
        deliverTap(touch.position);
}

void Touches::cancel() {
    dispatch({Phase::cancelled, last_});
}

void Touches::deliver(const Touch& touch) {
    if (focus_) {
        Stage::deliver(focus_, touch);
        return;
    }
    for (const Object object : Stage::objectsAt(stage_.root(), touch.position))
        if (Stage::deliver(object, touch))
            return;
}

void Touches::deliverTap(Point point) {
    for (const Object object : Stage::objectsAt(stage_.root(), point))
        if (Stage::deliverTap(object, point))
            return;
}

} // namespace coralwend::engine
