#pragma once

#include "engine/geometry.h"
#include "host/sdl.h"
#include "host/text.h"

#include <filesystem>
#include <span>
#include <string>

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
    /// The whole of a PNG or JPEG file. Throws if it cannot be decoded; `name` is for the message.
    static Bitmap decode(std::span<const char> file, const std::string& name);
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

/// A PNG or JPEG file, read whole but not yet decoded, which would take four bytes to each pixel instead of
/// a fraction of one. Its size is known from its header.
class EncodedImage {
public:
    /// Throws if the file is missing, is neither a PNG nor a JPEG file, or has been cut short.
    static EncodedImage read(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    Bitmap decode() const { return Bitmap::decode(bytes_, name_); }

private:
    std::string name_;
    std::string bytes_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace coralwend::host
