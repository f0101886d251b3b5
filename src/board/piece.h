#pragma once

#include "art/piecelayout.h"
#include "engine/stage.h"

namespace coralwend::board {

/// One piece of the jigsaw. Its position is that of its anchor.
struct Piece {
    engine::Object image;
    engine::Point piecehome;
    double pixelfactor;     ///< Pixels of the picture file to one unit at full size.
    double trayscale;       ///< Its size at rest, as a fraction of full size.
    engine::Point trayhome; ///< Its slot, or (0, 0) while it waits hidden.
    bool picked = false;    ///< Dealt into the tray.
    bool held = false;
    bool placed = false;

    /// As a fraction of full size.
    double scale() const { return image->scale.x * pixelfactor; }
    void setScale(double fraction) const { image->scale = {fraction / pixelfactor, fraction / pixelfactor}; }
    /// Strictly closer than `margin` on both axes.
    bool isNearHome(double margin) const;
    /// One frame: in the hand it grows to full size; let go, it shrinks and glides back to its slot.
    void animatepiece() const;
};

/// Cuts the picture with that base name, at the resolution that the screen calls for, into `scenegroup`.
std::vector<Piece> cutPieces(engine::Stage& stage, engine::Object scenegroup, const std::string& picture,
                             const art::piecelayout& layout, const engine::Screen& screen);

} // namespace coralwend::board
