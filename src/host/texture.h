#pragma once

#include "host/bitmap.h"

#include <optional>
#include <vector>

namespace coralwend::host {

/// One picture for the renderer. It leaves main memory when it is first drawn, and gains copies of half, a
/// quarter, ... of its size as it is drawn that small: sampling it whole would skip pixels, and shimmer.
class Texture {
public:
    explicit Texture(Bitmap bitmap);

    engine::Size size() const { return size_; }
    bool opaque() const { return opaque_; }
    /// The copy to draw when `shrink` of the picture's pixels, along one axis, fall on one of the screen's.
    SDL_Texture* level(SDL_Renderer* renderer, double shrink);
    /// For when the graphics driver has lost what was drawn into textures.
    void forgetReductions();

private:
    engine::Size size_;
    bool opaque_;
    std::optional<Bitmap> bitmap_;
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> levels_;
};

} // namespace coralwend::host
