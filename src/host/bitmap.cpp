#include "host/bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

namespace coralwend::host {
namespace {

Uint8 scaled(Uint8 channel, Uint8 alpha) {
    return static_cast<Uint8>((channel * alpha + 127) / 255);
}

SDL_Color whiteAt(Uint8 alpha) {
    return {alpha, alpha, alpha, alpha};
}

struct Extent {
    int width;
    int height;
};

/// The bytes from `at`, most significant first; zero past the end.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value << 8U | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    return value;
}

/// The checksum that ends each chunk of a PNG file, over its type and data.
std::uint32_t pngChecksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

/// Walks the chunks up to the closing one, which a file cut short lacks. Each chunk's checksum is checked
/// too, since the picture is decoded only when it is first drawn, long after a broken file could be reported.
std::optional<Extent> pngExtent(std::string_view bytes) {
    constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    constexpr std::size_t framing = 12; // Length, type and checksum.
    if (!bytes.starts_with(signature) || bytes.size() < 16 || bytes.substr(12, 4) != "IHDR")
        return {};
    for (std::size_t at = signature.size(); at + framing <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - framing ||
            pngChecksum(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length, 4))
            return {};
        if (bytes.substr(at + 4, 4) == "IEND")
            return Extent{static_cast<int>(bigEndian(bytes, 16, 4)),
                          static_cast<int>(bigEndian(bytes, 20, 4))};
        at += framing + length;
    }
    return {};
}

/// Reads the frame header among the segments before the picture data, and asks for the closing marker.
std::optional<Extent> jpegExtent(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8") || !bytes.ends_with("\xff\xd9"))
        return {};
    for (std::size_t at = 2; at + 4 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && at + 9 <= bytes.size())
            return Extent{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                          static_cast<int>(bigEndian(bytes, at + 5, 2))};
        if (marker == 0xda) // The picture data starts before any frame header.
            return {};
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

} // namespace

Bitmap::Bitmap(Surface surface) : surface_(std::move(surface)) {
    if (!surface_)
        throw sdlError("cannot make a bitmap");
}

Bitmap::Bitmap(int width, int height)
    : Bitmap(Surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)}) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    return EncodedImage::read(file).decode();
}

Bitmap Bitmap::decode(std::span<const char> file, const std::string& name) {
    Surface decoded{IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1)};
    if (!decoded)
        throw sdlError("cannot load " + name);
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

EncodedImage EncodedImage::read(const std::filesystem::path& file) {
    EncodedImage image;
    image.name_ = file.filename().string();
    if (std::ifstream stream{file, std::ios::binary | std::ios::ate}) {
        image.bytes_.resize(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)));
        stream.seekg(0).read(image.bytes_.data(), static_cast<std::streamsize>(image.bytes_.size()));
        image.bytes_.resize(static_cast<std::size_t>(stream.gcount()));
    }
    std::optional<Extent> extent = pngExtent(image.bytes_);
    if (!extent)
        extent = jpegExtent(image.bytes_);
    if (!extent || extent->width <= 0 || extent->height <= 0)
        throw std::runtime_error("cannot load " + image.name_ + ": it is missing, or not a whole picture");
    image.width_ = extent->width;
    image.height_ = extent->height;
    return image;
}

} // namespace coralwend::host
