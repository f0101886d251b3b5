#pragma once

#include "board/piece.h"
#include "engine/random.h"

namespace coralwend::board {

/// The twelve slots at the left edge, and the pieces that wait hidden for one of them.
class Tray {
public:
    /// Deals the first pieces.
    Tray(std::span<Piece> pieces, engine::Random& random);

    std::size_t unplacedCount() const;
    /// Whether more pieces are unplaced than there are slots.
    bool overflows() const;
    /// Brings a waiting piece, if there is one, into the slot that a placed piece has left.
    void refillslot(engine::Point freedslot);
    /// Deals afresh, unless all that is left is in the tray already.
    void shuffletray();

private:
    void filltray();

    std::span<Piece> pieces_;
    engine::Random& random_;
};

} // namespace coralwend::board
