#pragma once

#include "engine/stage.h"

#include <optional>

namespace coralwend::engine {

/// Follows one touch at a time and takes its events to the listening objects: to the object with the focus
/// if there is one, else to those under the finger, topmost first, until one handles the event.
class Touches {
public:
    explicit Touches(Stage& stage) : stage_(stage) {}

    /// Repairs its input: a second "began" cancels the first, and a move or an end without one is dropped.
    void dispatch(const Touch& touch);
    /// Cancels the touch in progress, if there is one.
    void cancel();

    /// The focus ends with the touch or with the object.
    void setFocus(Object object) { focus_ = object; }
    bool hasFocus() const { return static_cast<bool>(focus_); }
    void releaseFocus() { focus_ = {}; }

private:
    void deliver(const Touch& touch);
    void deliverTap(Point point);

    Stage& stage_;
    Object focus_;
    std::optional<Point> start_; // Set while a finger is down.
    Point last_;
};

} // namespace coralwend::engine
