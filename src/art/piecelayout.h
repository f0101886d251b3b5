#pragma once

#include "art/sheetdescriptor.h"

#include <array>
#include <span>
#include <string>

namespace coralwend::art {

/// Where a puzzle's picture lies on the board.
inline constexpr engine::Rect pictureArea{95, 0, 385, 320};
/// Where the outline image of a piece count lies on the board.
inline constexpr engine::Rect outlineArea = engine::Rect::around({290, 160}, {388, 320});
inline constexpr std::array pieceCounts{9, 12, 16, 20, 24};

/// One piece, in 1x units.
struct PieceGeometry {
    engine::Rect frame;        ///< The part of the picture that it shows.
    engine::Point pieceanchor; ///< From the frame's top-left corner.
    engine::Point piecehome;   ///< Where the anchor lies on the board once the piece is placed.
    engine::Point maskoffset;  ///< Of the mask's centre from the frame's centre.
};

/// How every picture is cut at one piece count. Pieces run row by row from the top left.
struct piecelayout {
    int columns;
    std::span<const PieceGeometry> pieces;

    int count() const { return static_cast<int>(pieces.size()); }
    /// The frames in pixels of the picture file with that `pixelfactor`.
    sheetdescriptor descriptor(int pixelfactor) const;
    /// "12p7@2x.png"; pieces are numbered from 1.
    std::string maskFile(int piece, int pixelfactor) const;
    /// "12outline.png".
    std::string outlineFile() const;
};

/// Throws for a count that is not one of `pieceCounts`.
const piecelayout& layoutFor(int count);
/// Pixels of the picture file to one unit, 2 or 4, on a screen with that many units to a device pixel.
int pixelfactorFor(double contentScale);
/// "@2x" or "@4x".
std::string suffixFor(int pixelfactor);

} // namespace coralwend::art
