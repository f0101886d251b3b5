/*
 * Moves everything timed forward from `frame`, which reads the clock once and passes that moment
 * to the timers and then to the transitions, before the listeners run. Timers stay sorted by due
 * time, so those that are due form the front of the list. `start` cancels before it adds, so an
 * object has at most one transition per property. Timer actions and completions run only after the
 * sweep of their list has ended, so they may call back into the scheduler.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace coralwend::engine {

void Scheduler::after(Time delay, Action action) {
    const Time due = system_.now() + delay;
    // The upper bound puts a timer behind those already due at the same moment, so equal ones run
    // in the order they were set.
    timers_.insert(std::ranges::upper_bound(timers_, due, {}, &Timer::due), Timer{due, std::move(action)});
}

void Scheduler::fade(Object object, double alpha, Time duration, Action onComplete) {
    start(object, &Properties::alpha, alpha, duration, std::move(onComplete));
}

void Scheduler::cancelFade(Object object) {
    cancel(object, &Properties::alpha);
}

void Scheduler::spin(Object object, double rotation, Time duration) {
    start(object, &Properties::rotation, rotation, duration, nullptr);
}

void Scheduler::start(Object object, Property property, double to, Time duration, Action onComplete) {
    cancel(object, property);
    // Starting from the present value avoids a jump: a fade from 1 to 0 replaced halfway goes on
    // from 0.5.
    const double from = object.properties().get().*property;
    transitions_.push_back({object, property, from, to, system_.now(), duration, std::move(onComplete)});
}

void Scheduler::cancel(Object object, Property property) {
    std::erase_if(transitions_, [&](const Transition& transition) {
        return transition.object == object && transition.property == property;
    });
}

void Scheduler::frame() {
    const Time now = system_.now();
    runTimers(now);
    stepTransitions(now);
    callListeners();
}

void Scheduler::runTimers(Time now) {
    // Taken out first, so that a timer set by a timer waits for a later frame.
    const auto later = std::ranges::upper_bound(timers_, now, {}, &Timer::due);
    const std::vector<Timer> due(std::make_move_iterator(timers_.begin()), std::make_move_iterator(later));
    timers_.erase(timers_.begin(), later);
    for (const Timer& timer : due)
        timer.action();
}

void Scheduler::stepTransitions(Time now) {
    // Completions wait here because `onComplete` may start another fade, and that would change
    // `transitions_` while `erase_if` is walking it.
    std::vector<Transition> completed;
    std::erase_if(transitions_, [&](const Transition& transition) {
        if (!transition.object)
            return true;
        Object::Access access = transition.object.properties();
        double& value = access.get().*transition.property;
        // A transition started by one of this frame's timers may start later than `now`.
        const std::chrono::duration<double> elapsed = std::max(now - transition.start, Time{});
        // A zero duration fails this test and goes straight to the end value, so nothing is
        // divided by zero. From 1 to 0 over one second, the value after 0.25 seconds is 0.75.
        if (elapsed < transition.duration) {
            value = transition.from + (transition.to - transition.from) * (elapsed / transition.duration);
            return false;
        }
        value = transition.to;
        if (transition.onComplete)
            completed.push_back(transition);
        return true;
    });
    // The object is checked again, since an earlier completion may have destroyed it.
    for (const Transition& transition : completed)
        if (transition.object)
            transition.onComplete();
}

void Scheduler::callListeners() {
    std::erase(listeners_, nullptr);
    // By index: a listener may add others, which moves the list.
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (const FrameListener* listener = listeners_[i])
            listener->action_();
}

void FrameListener::add() {
    if (std::ranges::find(scheduler_.listeners_, this) == scheduler_.listeners_.end())
        scheduler_.listeners_.push_back(this);
}

void FrameListener::remove() {
    // The place is emptied, not erased, because `callListeners` may be walking the list by index.
    // With A, B and C listed, erasing A during its own call would move B into place 0 and the loop
    // would skip it.
    std::ranges::replace(scheduler_.listeners_, this, static_cast<FrameListener*>(nullptr));
}

} // namespace coralwend::engine
