#pragma once

#include "engine/geometry.h"

#include <cstddef>
#include <vector>

namespace coralwend::engine {

/// One frame of an image sheet. A trimmed frame is the inked part of a larger canvas.
struct framerect {
    Rect rect;    ///< In the sheet.
    Point offset; ///< Of `rect` within the canvas.
    Size canvas;  ///< The size of `rect` where nothing is trimmed.
};

/// How one image is cut into frames.
struct Sheet {
    std::vector<framerect> frames;
    Size size; ///< Of the whole image, in the units of the frames.

    /// Frames are numbered from 1.
    const framerect& frame(int number) const { return frames.at(static_cast<std::size_t>(number - 1)); }
};

} // namespace coralwend::engine
