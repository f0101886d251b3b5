#pragma once

#include "engine/platform.h"

#include <map>
#include <memory>
#include <string>

namespace coralwend::engine {

/// Owns one texture of the host.
class Texture {
public:
    Texture(Graphics& graphics, TextureId id) : graphics_(graphics), id_(id) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { graphics_.release(id_); }

    TextureId id() const { return id_; }

private:
    Graphics& graphics_;
    TextureId id_;
};

/// A loaded image file. It stays in memory for as long as a copy of this, or an object showing it, exists.
struct Image {
    std::string file; ///< As the game asked for it, without a resolution suffix.
    std::shared_ptr<const Texture> texture;
};

/// "puff.png" with the suffix "@2x" is "puff@2x.png".
std::string withSuffix(const std::string& file, const std::string& suffix);

/// Loads each image once, at the resolution that the screen calls for.
class ImageCache {
public:
    explicit ImageCache(Graphics& graphics) : graphics_(graphics) {}
    /// An image that is never drawn larger than `greatestScale` makes do with a coarser file.
    Image load(const std::string& file, double greatestScale);

private:
    Graphics& graphics_;
    std::map<std::string, std::weak_ptr<const Texture>> loaded_;
};

} // namespace coralwend::engine
