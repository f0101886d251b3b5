#pragma once

#include "engine/stage.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace coralwend::engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the number of the pressed button, from 1, or 0 when the alert was closed without one.
    std::function<void(int)> onClose;
};

/// Draws alerts above the game, one at a time in the order they were asked for.
class Alerts {
public:
    explicit Alerts(Stage& stage) : stage_(stage) {}

    void show(Alert alert);
    /// The open alert, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    void close(int button);
    void touch(const Touch& touch);

private:
    void open();
    int buttonAt(Point point) const;

    Stage& stage_;
    std::deque<Alert> queue_;
    Object view_;
    std::vector<Object> buttons_;
    int pressed_ = 0;
};

} // namespace coralwend::engine
