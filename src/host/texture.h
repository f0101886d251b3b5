#pragma once

#include "host/bitmap.h"

#include <optional>
#include <vector>

namespace coralwend::host {

/// One picture for the renderer. Until it is first drawn it stays as small as it can: a file is not even
/// decoded. Then it leaves main memory, and gains copies of half, a quarter, ... of its size as it is drawn
/// that small: sampling it whole would skip pixels, and shimmer. A picture from a file keeps only the copies
/// from the largest that has been drawn down, and the file to make the others again if they are ever needed.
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
    /// Makes the full-size copy, and nothing else.
    void upload(SDL_Renderer* renderer);

    engine::Size size_;
    bool opaque_ = false;
    std::optional<Bitmap> bitmap_; // Until the first upload.
    std::optional<EncodedImage> file_;
    /// The copies from `first_` down: `levels_[0]` is `first_` halvings of the picture.
    std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> levels_;
    std::size_t first_ = 0;
    unsigned drawn_ = 0; // A bit for each copy that has been drawn.
};

} // namespace coralwend::host
