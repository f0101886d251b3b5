#include "host/window.h"

#include <SDL_image.h>

namespace coralwend::host {
namespace {

Subsystem startVideo(Window::Mode mode) {
    if (mode == Window::Mode::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
#ifdef __linux__
        // Left to itself, SDL takes a missing display as a reason to play on unseen. Wayland, asked outside a
        // desktop session, complains on standard error.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
    }
    // A child's first tap on the window counts, even when another window had the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Subsystem{SDL_INIT_VIDEO};
}

engine::Size atLeastOne(int width, int height) {
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

} // namespace

Window::Window(engine::Size size, Mode mode) : video_(startVideo(mode)) {
    if (!video_)
        throw sdlError("no display");
    // Asked for OpenGL only by the renderer, SDL would close the window and open a second one.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Coralwend", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (!window_)
        throw sdlError("cannot open a window");
    // SDL's own software renderer cannot blend premultiplied colours. Mesa's can, and counts as accelerated.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                           SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_)
        throw sdlError("cannot draw in the window");
    // Nothing is ever typed, so no on-screen keyboard or input method should appear.
    SDL_StopTextInput();
}

engine::Screen Window::screen() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return {atLeastOne(width, height)};
}

engine::Size Window::points() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return atLeastOne(width, height);
}

void Window::setIcon(const std::filesystem::path& file) {
    if (const Surface icon{IMG_Load(file.c_str())})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

Bitmap Window::capture() const {
    const engine::Size size = screen().pixels;
    Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height)};
    const SDL_Surface& surface = *bitmap.surface();
    if (SDL_RenderReadPixels(renderer(), nullptr, Bitmap::format, surface.pixels, surface.pitch) != 0)
        throw sdlError("cannot read the screen");
    return bitmap;
}

} // namespace coralwend::host
