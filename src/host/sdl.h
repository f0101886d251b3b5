#pragma once

// Ownership and errors for SDL's C interface.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace coralwend::host {

template <class T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// `what` failed, for the reason that SDL gives.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_)
            SDL_QuitSubSystem(flag_);
    }

    explicit operator bool() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

} // namespace coralwend::host
