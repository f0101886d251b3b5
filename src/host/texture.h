#pragma once

#include "host/bitmap.h"

#include <optional>
#include <variant>
#include <vector>

namespace coralwend::host {

/// One picture for the renderer. Until it is first drawn it stays as small as it can: a file is not even
/// decoded. Then it leaves main memory, and gains copies of half, a quarter, ... of its size as it is drawn
/// that small: sampling it whole would skip pixels, and shimmer.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    explicit Texture(EncodedImage file);

    engine::Size size() const { return size_; }
    /// Known once it has been drawn.
    bool opaque() const { return opaque_; }
    /// The copy to draw when `shrink` of the picture's pixels, along one axis, fall on one of the screen's.
    SDL_Texture* level(SDL_Renderer* renderer, double shrink);
    /// For when the graphics driver has lost what was drawn into textures.
    void forgetReductions();

private:
    void upload(SDL_Renderer* renderer, const Bitmap& bitmap);

    engine::Size size_;
    bool opaque_ = false;
    std::variant<std::monostate, Bitmap, EncodedImage> waiting_;
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> levels_;
};

} // namespace coralwend::host
