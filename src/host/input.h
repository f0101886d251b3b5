#pragma once

#include "engine/input.h"
#include "engine/screen.h"

#include <SDL.h>

#include <optional>

namespace coralwend::host {

/// Turns fingers and the left mouse button into one touch at a time: the first contact is followed until it
/// lifts, and whatever else lands meanwhile, a second finger or a palm, is ignored.
class Pointer {
public:
    /// `points` is the window's size as the mouse knows it.
    std::optional<engine::Touch> translate(const SDL_Event& event, engine::Screen screen,
                                           engine::Size points);

private:
    struct Contact {
        SDL_TouchID device;
        SDL_FingerID finger;
        bool operator==(const Contact&) const = default;
    };

    std::optional<engine::Touch> follow(Contact contact, engine::Touch touch);

    std::optional<Contact> followed_;
    engine::Point last_;
};

/// The back key's press or release, if the event is one.
std::optional<engine::KeyEvent> backKey(const SDL_Event& event);

} // namespace coralwend::host
