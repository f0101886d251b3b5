#pragma once

#include "bake/bitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace coralwend::bake {

/// Makes the text of all drawings use the faces in that folder and none of the system's.
void useOnlyFonts(const std::filesystem::path& folder);

/// The SVG files directly in a folder, sorted; none if there is no such folder.
std::vector<std::filesystem::path> drawingsIn(const std::filesystem::path& folder);
/// A drawing and the shared symbols that it may use.
std::vector<std::filesystem::path> withParts(const std::filesystem::path& drawing);

/// Renders an SVG file at the finest resolution; given an id, only that element, where it lies on the canvas.
Bitmap renderDrawing(const std::filesystem::path& drawing, const std::string& id = {});

} // namespace coralwend::bake
