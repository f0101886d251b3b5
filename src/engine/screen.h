#pragma once

#include "engine/geometry.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace coralwend::engine {

inline constexpr int framesPerSecond = 30;
/// The game's clock counts ticks in which a frame and every whole millisecond are exact, so that a span
/// that ends on a frame is seen to end on it.
using Time = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;
static_assert(Time::period::den % framesPerSecond == 0 && Time::period::den % 1000 == 0);

/// When frame number `frame` is due on a clock that never runs late.
constexpr Time frameTime(std::int64_t frame) {
    return Time{std::chrono::seconds{frame}} / framesPerSecond;
}

/// Every screen is laid out on this area, which is scaled to fit the device and centred on it.
inline constexpr Rect contentArea{0, 0, 480, 320};
/// What a full-screen picture covers. Nothing is drawn beyond it.
inline constexpr Rect fullScreen{-106.5, -20, 693, 360};

/// The content area letterboxed on a device of a given size.
struct Screen {
    Size pixels{960, 640};

    constexpr double pixelsPerUnit() const {
        return std::min(pixels.width / contentArea.width, pixels.height / contentArea.height);
    }
    /// Content units per device pixel.
    constexpr double contentScale() const { return 1 / pixelsPerUnit(); }
    /// The device's top-left corner, in content units.
    constexpr Point origin() const {
        return contentArea.centre() - Point{pixels.width, pixels.height} * (contentScale() / 2);
    }
    constexpr Point toContent(Point pixel) const { return origin() + pixel * contentScale(); }
    constexpr Point toPixels(Point content) const { return (content - origin()) * pixelsPerUnit(); }
};

} // namespace coralwend::engine
