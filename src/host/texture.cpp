#include "host/texture.h"

#include <iostream>

namespace coralwend::host {
namespace {

using Level = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Beyond this, linear filtering weighs thin lines so unevenly that they flicker as they move.
constexpr double largestShrink = 1.5;
constexpr std::size_t mostLevels = 6;

Level create(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    Level level{SDL_CreateTexture(renderer, Bitmap::format, access, width, height)};
    if (!level)
        throw sdlError("cannot make a texture");
    SDL_SetTextureScaleMode(level.get(), SDL_ScaleModeLinear);
    return level;
}

/// At half size every sample falls amid four pixels, so linear filtering is a box filter.
Level halve(SDL_Renderer* renderer, SDL_Texture* source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &width, &height);
    Level half = create(renderer, SDL_TEXTUREACCESS_TARGET, (width + 1) / 2, (height + 1) / 2);
    SDL_SetRenderTarget(renderer, half.get());
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, nullptr);
    return half;
}

} // namespace

Texture::Texture(Bitmap bitmap)
    : size_{static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())},
      bitmap_(std::move(bitmap)) {}

Texture::Texture(EncodedImage file)
    : size_{static_cast<double>(file.width()), static_cast<double>(file.height())}, file_(std::move(file)) {}

void Texture::upload(SDL_Renderer* renderer) {
    std::optional<Bitmap> decoded;
    if (!bitmap_) {
        try {
            decoded = file_->decode();
        } catch (const std::runtime_error& error) {
            // The file was whole when it was read, so this is rare; the scene goes on without the picture.
            std::cerr << "coralwend: " << error.what() << '\n';
            decoded.emplace(file_->width(), file_->height());
        }
    }
    const Bitmap& bitmap = bitmap_ ? *bitmap_ : *decoded;
    const SDL_Surface& pixels = *bitmap.surface();
    levels_.clear();
    levels_.push_back(create(renderer, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    SDL_UpdateTexture(levels_.front().get(), nullptr, pixels.pixels, pixels.pitch);
    first_ = 0;
    opaque_ = bitmap.opaque();
    bitmap_.reset();
}

SDL_Texture* Texture::level(SDL_Renderer* renderer, double shrink) {
    std::size_t index = 0;
    for (; shrink > largestShrink && index + 1 < mostLevels; shrink /= 2)
        ++index;
    if (levels_.empty() || index < first_)
        upload(renderer);
    while (first_ + levels_.size() <= index)
        levels_.push_back(halve(renderer, levels_.back().get()));
    drawn_ |= 1U << index;
    if (file_ && (drawn_ & ((1U << index) - 1)) == 0) {
        // Nothing larger has been drawn yet, and the file can make it again.
        levels_.erase(levels_.begin(), levels_.begin() + static_cast<std::ptrdiff_t>(index - first_));
        first_ = index;
    }
    if ((drawn_ & 1U) != 0)
        file_.reset();
    return levels_[index - first_].get();
}

void Texture::forgetReductions() {
    // Only the full-size copy is not drawn into. Without it, the file makes all again.
    levels_.resize(first_ == 0 ? std::min<std::size_t>(levels_.size(), 1) : 0);
}

} // namespace coralwend::host
