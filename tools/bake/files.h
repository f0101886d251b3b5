#pragma once

// Reading and writing the formats of the assets. Every failure throws.

#include "bake/bitmap.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace coralwend::bake {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// A PNG or a JPEG, by the file's extension. An image written as a JPEG must be opaque.
Bitmap readImage(const std::filesystem::path& file);
void writeImage(const std::filesystem::path& file, const Bitmap& image);

/// For "star.png": "star@4x.png", "star@2x.png" and "star.png".
std::vector<std::string> resolutionsOf(const std::string& name);
/// Writes those three files from the image at the finest resolution.
void writeResolutions(const std::filesystem::path& folder, const std::string& name, Bitmap image);

void writeWav(const std::filesystem::path& file, std::span<const std::int16_t> samples);

} // namespace coralwend::bake
