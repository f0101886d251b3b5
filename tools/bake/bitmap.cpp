/*
 * Holds an image in a Cairo surface whose memory can be drawn on with a pen and also read or
 * written as plain pixels. Sizes come in pixels or in units, and finestFactor converts between the
 * two. A picture is drawn once at the finest resolution; halving gives the coarser ones, and paint
 * copies part of one image through the pen of another.
 */
#include "bake/bitmap.h"

#include <cmath>
#include <stdexcept>

namespace coralwend::bake {
namespace {

int finestPixels(double units) {
    return static_cast<int>(std::lround(units * finestFactor));
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      // Cairo pads no row of 32-bit pixels, so a row is as long as the image is wide.
      pixels_(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()))), stride_(width) {
    // Cairo signals failure with an error surface instead of null, and the data of such a surface
    // is null.
    if (!pixels_)
        throw std::runtime_error("the image is empty or too large");
}

Bitmap::Bitmap(engine::Size units) : Bitmap(finestPixels(units.width), finestPixels(units.height)) {}

engine::Size Bitmap::units() const {
    return {static_cast<double>(width()) / finestFactor, static_cast<double>(height()) / finestFactor};
}

std::span<std::uint32_t> Bitmap::pixels() {
    cairo_surface_mark_dirty(surface());
    return {pixels_, static_cast<std::size_t>(width() * height())};
}

std::span<const std::uint32_t> Bitmap::pixels() const {
    return {pixels_, static_cast<std::size_t>(width() * height())};
}

Pen Bitmap::pen(int pixelsPerUnit) {
    Pen pen{cairo_create(surface()), cairo_destroy};
    cairo_scale(pen.get(), pixelsPerUnit, pixelsPerUnit);
    return pen;
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is dropped: 5 pixels become 2. The new image starts clear, which
    // the |= below relies on.
    Bitmap half{width() / 2, height() / 2};
    auto out = half.pixels().begin();
    for (int y = 0, rows = half.height(), columns = half.width(); y < rows; ++y)
        for (int x = 0; x < columns; ++x, ++out)
            for (int shift = 0; shift < 32; shift += 8) {
                // The 2 added to the sum rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11 and
                // not 10. Premultiplied colours can be averaged as they are, since a clear pixel
                // adds none.
                const auto channel = [&](int dx, int dy) {
                    return at(2 * x + dx, 2 * y + dy) >> shift & 0xff;
                };
                *out |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1) + 2) / 4 << shift;
            }
    return half;
}

void paint(cairo_t* pen, const Bitmap& image, const engine::Rect& from, const engine::Rect& to) {
    cairo_save(pen);
    cairo_rectangle(pen, to.x, to.y, to.width, to.height);
    // cairo_paint has no bounds of its own, so the padded edges would run on over the rest of the
    // target.
    cairo_clip(pen);
    cairo_translate(pen, to.x, to.y);
    // Goes from image pixels to the pen's units: 10 units are 40 pixels, and stretched over 20
    // units each pixel covers 20 / 10 / 4 = 0.5.
    cairo_scale(pen, to.width / from.width / finestFactor, to.height / from.height / finestFactor);
    // The scale is already in force, so this offset counts image pixels.
    cairo_set_source_surface(pen, image.surface(), -from.x * finestFactor, -from.y * finestFactor);
    // Or a scaled image would fade along its edges.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint(pen);
    cairo_restore(pen);
}

} // namespace coralwend::bake
