#pragma once

#include "engine/object.h"
#include "engine/platform.h"

#include <functional>
#include <vector>

namespace coralwend::engine {

using Action = std::function<void()>;

class FrameListener;

/// Everything that happens because time passes: timers, transitions and frame listeners.
class Scheduler {
public:
    explicit Scheduler(const System& system) : system_(system) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs `action` once. A timer cannot be cancelled, so it may refer only to what outlives it.
    void after(Time delay, Action action);
    /// Changes the opacity at an even rate, in place of any fade of the same object that is still running.
    /// A transition that is replaced or cancelled, or whose object is destroyed, ends without `onComplete`.
    void fade(Object object, double alpha, Time duration, Action onComplete = nullptr);
    /// Leaves the object at the opacity that it has now.
    void cancelFade(Object object);
    /// Turns the object at an even rate to `rotation`.
    void spin(Object object, double rotation, Time duration);

    /// Runs the timers that are due, steps the transitions, then calls the frame listeners.
    void frame();
    /// How many timers, transitions and frame listeners there are.
    std::size_t pendingCount() const { return timers_.size() + transitions_.size() + listeners_.size(); }

private:
    friend class FrameListener;
    using Property = double Properties::*;

    struct Timer {
        Time due;
        Action action;
    };
    struct Transition {
        Object object;
        Property property;
        double from;
        double to;
        Time start;
        Time duration;
        Action onComplete;
    };

    void start(Object object, Property property, double to, Time duration, Action onComplete);
    void cancel(Object object, Property property);
    void runTimers(Time now);
    void stepTransitions(Time now);
    void callListeners();

    const System& system_;
    std::vector<Timer> timers_; // Soonest first.
    std::vector<Transition> transitions_;
    std::vector<FrameListener*> listeners_; // Null where one was removed since the last frame.
};

/// An action that runs on every frame between `add` and `remove`, in the order of the `add` calls.
class FrameListener {
public:
    FrameListener(Scheduler& scheduler, Action action) : scheduler_(scheduler), action_(std::move(action)) {}
    FrameListener(const FrameListener&) = delete;
    FrameListener& operator=(const FrameListener&) = delete;
    ~FrameListener() { remove(); }

    /// Changes nothing if it is registered already. Added during a frame, it first runs in the next.
    void add();
    /// Takes effect at once, even in the middle of a frame.
    void remove();

private:
    friend class Scheduler;
    Scheduler& scheduler_;
    Action action_;
};

} // namespace coralwend::engine
