#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace coralwend::host {

/// How much of each pixel is inked, row by row.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// Shapes and draws text with the game's own faces, whatever fonts the system has.
class Typesetter {
public:
    /// Opens nothing until the first text is asked for, so a screen without text never pays for the fonts.
    explicit Typesetter(std::filesystem::path fontsFolder);
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;
    ~Typesetter();

    /// A snug box in content units, vertically centred on the letters. It is the same at every resolution.
    engine::Size measure(const engine::TextRequest& request);
    /// Covers exactly the measured box, and is at least one pixel each way.
    Coverage rasterise(const engine::TextRequest& request, double pixelsPerUnit);
    /// Whether the faces have a glyph for every character of the text.
    bool canDraw(const engine::TextRequest& request);

private:
    class Fonts;
    Fonts& fonts();

    std::filesystem::path fontsFolder_;
    std::unique_ptr<Fonts> fonts_;
};

} // namespace coralwend::host
