#pragma once

#include "engine/geometry.h"
#include "host/sdl.h"
#include "host/text.h"

#include <filesystem>
#include <span>

namespace coralwend::host {

/// Pixels in main memory. Their colours are multiplied by their alpha, so that filtering never mixes in the
/// colour of a transparent neighbour: that is what would give soft edges a dark fringe.
class Bitmap {
public:
    static constexpr Uint32 format = SDL_PIXELFORMAT_RGBA32;

    /// Transparent.
    Bitmap(int width, int height);
    /// Throws if the file is missing or damaged.
    static Bitmap load(const std::filesystem::path& file);
    static Bitmap white(const Coverage& coverage);
    /// White. The sizes are pixels.
    static Bitmap roundedRectangle(engine::Size size, double radius);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    /// Whether it came from a file without transparency.
    bool opaque() const { return opaque_; }
    std::span<SDL_Color> row(int y) const;
    SDL_Surface* surface() const { return surface_.get(); }

    /// Turns this mask into what shows through it when its centre lies at `centre` of `picture`.
    void fillFrom(const Bitmap& picture, engine::Point centre);

private:
    explicit Bitmap(Surface surface);

    Surface surface_;
    bool opaque_ = false;
};

} // namespace coralwend::host
