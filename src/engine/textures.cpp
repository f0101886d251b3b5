/*
 * Picks an image file by screen resolution and shares its texture among all who hold it; the cache
 * keeps only weak references, so an image that nobody holds is loaded again.
 */
#include "engine/textures.h"

namespace coralwend::engine {
namespace {

std::string suffixFor(double pixelsPerUnit) {
    // At 2 pixels per unit "@2x" is chosen, but a `greatestScale` of 0.5 makes that 1 and takes
    // the plain file.
    if (pixelsPerUnit >= 3)
        return "@4x";
    return pixelsPerUnit >= 1.5 ? "@2x" : "";
}

} // namespace

std::string withSuffix(const std::string& file, const std::string& suffix) {
    // Without a dot, the suffix goes at the end.
    return std::string{file}.insert(std::min(file.rfind('.'), file.size()), suffix);
}

Image ImageCache::load(const std::string& file, double greatestScale) {
    const std::string variant =
        withSuffix(file, suffixFor(graphics_.screen().pixelsPerUnit() * greatestScale));
    std::weak_ptr<const Texture>& entry = loaded_[variant];
    std::shared_ptr<const Texture> texture = entry.lock();
    if (!texture) {
        texture = std::make_shared<const Texture>(graphics_, graphics_.loadImage(variant));
        entry = texture;
    }
    return {file, std::move(texture)};
}

} // namespace coralwend::engine
