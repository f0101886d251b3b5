#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace coralwend::engine {

/// A host never gives out the same id twice, so equal draw lists mean equal pictures.
enum class TextureId : std::uint64_t { none };

/// One textured or plain parallelogram, ready to draw.
struct Quad {
    TextureId texture = TextureId::none; ///< `none` fills the quad with `color`.
    Rect source{0, 0, 1, 1};             ///< In fractions of the texture.
    /// In content units: where the source's top-left, top-right, bottom-right and bottom-left corners lie.
    std::array<Point, 4> corners;
    Color color;
    double alpha = 1;
    Blend blend = Blend::normal;

    bool operator==(const Quad&) const = default;
};

/// Bottom to top, over black.
using DrawList = std::vector<Quad>;

} // namespace coralwend::engine
