#include "host/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace coralwend::host {
namespace {

Uint8 scaled(Uint8 channel, Uint8 alpha) {
    return static_cast<Uint8>((channel * alpha + 127) / 255);
}

SDL_Color whiteAt(Uint8 alpha) {
    return {alpha, alpha, alpha, alpha};
}

} // namespace

Bitmap::Bitmap(Surface surface) : surface_(std::move(surface)) {
    if (!surface_)
        throw sdlError("cannot make a bitmap");
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(Surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)}) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    Surface decoded{IMG_Load(file.c_str())};
    if (!decoded)
        throw sdlError("cannot load " + file.filename().string());
    const SDL_PixelFormat& found = *decoded->format;
    const bool opaque = found.Amask == 0 && !found.palette && !SDL_HasColorKey(decoded.get());
    if (found.format != format)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), format, 0));

    Bitmap bitmap{std::move(decoded)};
    bitmap.opaque_ = opaque;
    for (int y = 0; !opaque && y < bitmap.height(); ++y)
        for (SDL_Color& p : bitmap.row(y))
            if (p.a != SDL_ALPHA_OPAQUE)
                p = p.a ? SDL_Color{scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a} : SDL_Color{};
    return bitmap;
}

Bitmap Bitmap::white(const Coverage& coverage) {
    Bitmap bitmap{coverage.width, coverage.height};
    auto alpha = coverage.alpha.begin();
    for (int y = 0; y < bitmap.height(); ++y)
        for (SDL_Color& pixel : bitmap.row(y))
            pixel = whiteAt(*alpha++);
    return bitmap;
}

Bitmap Bitmap::roundedRectangle(engine::Size size, double radius) {
    const auto whole = [](double length) { return std::max(1, static_cast<int>(std::lround(length))); };
    Bitmap bitmap{whole(size.width), whole(size.height)};
    const engine::Point half{bitmap.width() / 2.0, bitmap.height() / 2.0};
    radius = std::clamp(radius, 0.5, std::min(half.x, half.y));
    for (int y = 0; y < bitmap.height(); ++y) {
        // How far a pixel's centre lies outside the rectangle that joins the centres of the four corners.
        const double dy = std::max(0.0, std::abs(y + 0.5 - half.y) - (half.y - radius));
        for (int x = 0; SDL_Color & pixel : bitmap.row(y)) {
            const double dx = std::max(0.0, std::abs(x++ + 0.5 - half.x) - (half.x - radius));
            const double covered = std::clamp(radius + 0.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            pixel = whiteAt(static_cast<Uint8>(covered * SDL_ALPHA_OPAQUE));
        }
    }
    return bitmap;
}

std::span<SDL_Color> Bitmap::row(int y) const {
    // Four bytes to a pixel leave no padding between the rows.
    const auto length = static_cast<std::size_t>(width());
    return {static_cast<SDL_Color*>(surface_->pixels) + static_cast<std::size_t>(y) * length, length};
}

void Bitmap::fillFrom(const Bitmap& picture, engine::Point centre) {
    const int left = static_cast<int>(std::floor(centre.x - width() / 2.0 + 0.5));
    const int top = static_cast<int>(std::floor(centre.y - height() / 2.0 + 0.5));
    for (int y = 0; y < height(); ++y) {
        // The picture's edge is drawn out: some pieces lie a unit off, and would leave a strip of board bare.
        const std::span<const SDL_Color> source = picture.row(std::clamp(top + y, 0, picture.height() - 1));
        for (int x = left; SDL_Color & p : row(y)) {
            const auto column = static_cast<std::size_t>(std::clamp(x++, 0, picture.width() - 1));
            if (p.a == 0)
                p = {};
            else if (const SDL_Color s = source[column]; p.a == SDL_ALPHA_OPAQUE)
                p = s;
            else
                p = {scaled(s.r, p.a), scaled(s.g, p.a), scaled(s.b, p.a), scaled(s.a, p.a)};
        }
    }
    opaque_ = false;
}

} // namespace coralwend::host
