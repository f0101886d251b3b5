#pragma once

#include "engine/geometry.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace coralwend::bake {

/// Everything is drawn at this many pixels to a unit; the coarser files are averaged down from it.
inline constexpr int finestFactor = 4;

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// An image in memory, clear at first. A pixel is 0xAARRGGBB, its colour premultiplied.
class Bitmap {
public:
    Bitmap(int width, int height);
    /// Of that size in units, at the finest resolution.
    explicit Bitmap(engine::Size units);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    /// The size in units, at the finest resolution.
    engine::Size units() const;
    cairo_surface_t* surface() const { return surface_.get(); }

    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;
    std::uint32_t at(int x, int y) const { return pixels_[y * stride_ + x]; }
    unsigned alpha(int x, int y) const { return at(x, y) >> 24; }

    /// Draws in units.
    Pen pen(int pixelsPerUnit = finestFactor);
    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::uint32_t* pixels_;
    int stride_;
};

/// Stretches the part `from` of a finest-resolution image over `to`. Both are in units.
void paint(cairo_t* pen, const Bitmap& image, const engine::Rect& from, const engine::Rect& to);

} // namespace coralwend::bake
