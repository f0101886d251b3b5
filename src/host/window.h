#pragma once

#include "engine/screen.h"
#include "host/bitmap.h"

namespace coralwend::host {

/// A window and its renderer.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    /// `size` is in the desktop's points. An offscreen window needs no display; without one the others throw.
    Window(engine::Size size, Mode mode);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    engine::Screen screen() const;
    /// The size that mouse positions refer to. On a high-density display it is less than the screen's.
    engine::Size points() const;
    void setIcon(const std::filesystem::path& file);
    /// What has been drawn and not yet presented.
    Bitmap capture() const;

private:
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

} // namespace coralwend::host
