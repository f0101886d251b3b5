/*
 * Turns SDL's events into the engine's touches and back-key events. A finger or mouse event is
 * first brought to content coordinates, then passed to `follow`, which drops it unless it belongs
 * to the contact being followed. That contact and its last position persist between events, so one
 * Pointer must see them all in order.
 */
#include "host/input.h"

namespace coralwend::host {

using engine::Phase;

std::optional<engine::Touch> Pointer::translate(const SDL_Event& event, engine::Screen screen,
                                                engine::Size points) {
    const engine::Point pixels{screen.pixels.width, screen.pixels.height};
    // SDL repeats fingers as a mouse and may repeat the mouse as a finger. It marks the copies.
    const auto finger = [&](Phase phase) {
        const SDL_TouchFingerEvent& e = event.tfinger;
        const engine::Point position = screen.toContent(engine::Point{e.x, e.y} * pixels);
        return e.touchId == SDL_MOUSE_TOUCHID ? std::nullopt
                                              : follow({e.touchId, e.fingerId}, {phase, position});
    };
    const auto mouse = [&](Phase phase, const auto& e) {
        // The mouse reports window points, which may be larger than pixels: with 960 points across
        // 1920 pixels, x = 480 becomes 960. Neither side of `points` may be zero.
        const engine::Point position =
            screen.toContent(engine::Point{e.x * pixels.x / points.width, e.y * pixels.y / points.height});
        return e.which == SDL_TOUCH_MOUSEID ? std::nullopt
                                            : follow({SDL_MOUSE_TOUCHID, 0}, {phase, position});
    };

    switch (event.type) {
    case SDL_FINGERDOWN:
        return finger(Phase::began);
    case SDL_FINGERMOTION:
        return finger(Phase::moved);
    case SDL_FINGERUP:
        return finger(Phase::ended);
    case SDL_MOUSEMOTION:
        return mouse(Phase::moved, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button);
        break;
    case SDL_WINDOWEVENT:
        // The release may never reach a window without focus, and a contact still followed would
        // shut out other fingers.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && followed_)
            return follow(*followed_, {Phase::cancelled, last_});
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<engine::Touch> Pointer::follow(Contact contact, engine::Touch touch) {
    if (touch.phase == Phase::began && !followed_)
        followed_ = contact;
    // An empty `followed_` equals no contact, so a mouse that moves before a press yields nothing.
    if (followed_ != contact)
        return std::nullopt;
    if (touch.phase == Phase::ended || touch.phase == Phase::cancelled)
        followed_.reset();
    last_ = touch.position;
    return touch;
}

std::optional<engine::KeyEvent> backKey(const SDL_Event& event) {
    // Repeats are dropped so that a held key gives a single press.
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat)
        return std::nullopt;
    if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)
        return std::nullopt;
    return {{engine::Key::back, event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up}};
}

} // namespace coralwend::host
