#pragma once

namespace coralwend::engine {

/// Channels from 0 to 1; white unless said otherwise.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const Color&) const = default;
};

enum class Blend { normal, add };

} // namespace coralwend::engine
