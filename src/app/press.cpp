/*
 * Turns raw touches on a control into press, touch and release callbacks, and dims the control
 * while the finger is on it. A press takes the focus when it begins and gives it back when it
 * ends; the moves between follow the finger in and out of the bounds.
 */
#include "app/press.h"

#include <memory>
#include <utility>

namespace coralwend::app {
namespace {

using engine::Phase;

constexpr double pressedAlpha = 0.5;

class PressedControl {
public:
    PressedControl(engine::Touches& touches, engine::Object control, Press press)
        : touches_(touches), control_(control), press_(std::move(press)) {}

    void handle(const engine::Touch& touch) {
        // A control above this one has taken the press, and one finger presses one control.
        if (touch.phase == Phase::began && touches_.hasFocus())
            return;
        const bool inside = press_.everywhereInside || withinbounds(control_, touch.position);
        if (touch.phase == Phase::began) {
            active_ = true;
            touches_.setFocus(control_);
            show(pressedAlpha);
            call(press_.onPress);
            call(press_.onTouch, touch);
        } else if (!active_ || (touch.phase == Phase::cancelled && !press_.cancelReleases)) {
            touches_.releaseFocus();
        } else if (touch.phase == Phase::moved) {
            // Sliding off restores full opacity and sliding back dims again, which shows whether
            // letting go would count.
            show(inside ? pressedAlpha : 1);
            call(press_.onTouch, touch);
        } else {
            // Reached when the touch ends, or is cancelled with `cancelReleases` set. The state
            // and focus are settled before the callbacks run, so they find the press already over.
            active_ = false;
            touches_.releaseFocus();
            // Let go outside, onTouch still hears of it but onRelease does not. Inside, full
            // opacity returns before the callbacks, or after them with `actsBeforeRestoring`.
            const bool restores = inside && !press_.staysDimmed;
            if (restores && !press_.actsBeforeRestoring)
                show(1);
            call(press_.onTouch, touch);
            if (inside)
                call(press_.onRelease);
            if (restores && press_.actsBeforeRestoring)
                show(1);
        }
    }

private:
    static void call(const auto& callback, const auto&... arguments) {
        if (callback)
            callback(arguments...);
    }

    void show(double alpha) const {
        if (press_.setOpacity)
            press_.setOpacity(alpha);
        else
            control_->alpha = alpha;
    }

    engine::Touches& touches_;
    engine::Object control_;
    Press press_;
    bool active_ = false;
};

} // namespace

bool withinbounds(engine::Object object, engine::Point point) {
    // Tests an upright rectangle about the object's position, from its size alone; rotation is not
    // considered.
    return engine::Rect::around(object->position, object->size).contains(point);
}

void listenForPress(engine::Engine& engine, engine::Object control, Press press) {
    // Shared, because a listener is called through a copy: its action may well remove it.
    const auto state = std::make_shared<PressedControl>(engine.touches, control, std::move(press));
    control.setTouchListener([state](const engine::Touch& touch) {
        state->handle(touch);
        return false; // A drag that began on the background goes on beneath the control.
    });
}

} // namespace coralwend::app
