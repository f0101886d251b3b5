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
      waiting_(std::move(bitmap)) {}

Texture::Texture(EncodedImage file)
    : size_{static_cast<double>(file.width()), static_cast<double>(file.height())},
      waiting_(std::move(file)) {}

void Texture::upload(SDL_Renderer* renderer, const Bitmap& bitmap) {
    const SDL_Surface& pixels = *bitmap.surface();
    levels_.push_back(create(renderer, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    SDL_UpdateTexture(levels_.front().get(), nullptr, pixels.pixels, pixels.pitch);
    opaque_ = bitmap.opaque();
}

SDL_Texture* Texture::level(SDL_Renderer* renderer, double shrink) {
    if (const Bitmap* bitmap = std::get_if<Bitmap>(&waiting_)) {
        upload(renderer, *bitmap);
        waiting_ = {};
    } else if (const EncodedImage* file = std::get_if<EncodedImage>(&waiting_)) {
        try {
            upload(renderer, file->decode());
        } catch (const std::runtime_error& error) {
            // The file was whole when it was read, so this is rare; the scene goes on without the picture.
            std::cerr << "coralwend: " << error.what() << '\n';
            upload(renderer, Bitmap{file->width(), file->height()});
        }
        waiting_ = {};
    }
    std::size_t index = 0;
    for (; shrink > largestShrink && index + 1 < mostLevels; shrink /= 2)
        if (++index == levels_.size())
            levels_.push_back(halve(renderer, levels_.back().get()));
    return levels_[index].get();
}

void Texture::forgetReductions() {
    if (!levels_.empty())
        levels_.resize(1);
}

} // namespace coralwend::host
