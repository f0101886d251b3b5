/*
 * Deals pieces into a fixed set of slots. A piece's `picked` flag tells whether it has been dealt:
 * a fresh deal clears it on the unplaced pieces and hides them before drawing at random, while
 * refilling a freed slot brings in one undealt piece.
 */
#include "board/tray.h"

#include <algorithm>

namespace coralwend::board {
namespace {

// clang-format off
constexpr std::array<engine::Point, 12> trayslots{{
    {24, 32},  {64, 32},
    {22, 82},  {62, 82},
    {22, 128}, {60, 128},
    {22, 178}, {62, 178},
    {22, 228}, {62, 228},
    {22, 278}, {62, 278},
}};
// clang-format on

void put(Piece& piece, engine::Point place, bool dealt) {
    piece.picked = dealt;
    piece.trayhome = place;
    piece.image->position = place;
    piece.image->visible = dealt;
}

} // namespace

Tray::Tray(std::span<Piece> pieces, engine::Random& random) : pieces_(pieces), random_(random) {
    filltray();
}

std::size_t Tray::unplacedCount() const {
    return static_cast<std::size_t>(std::ranges::count(pieces_, false, &Piece::placed));
}

bool Tray::overflows() const {
    return unplacedCount() > trayslots.size();
}

void Tray::filltray() {
    for (Piece& piece : pieces_)
        if (!piece.placed)
            put(piece, {}, false);

    const std::size_t traysize = std::min(pieces_.size(), trayslots.size());
    // A draw that hits a dealt piece is simply repeated, so the loop ends only if at least
    // `traysize` pieces are undealt here. In `shuffletray` the `overflows` check ensures that.
    for (std::size_t traycount = 0; traycount < traysize;) {
        Piece& drawn = pieces_[random_.index(pieces_.size())];
        if (!drawn.picked)
            put(drawn, trayslots[traycount++], true);
    }
}

void Tray::refillslot(engine::Point freedslot) {
    // Without this the search below would never end. It also catches an empty span.
    if (std::ranges::all_of(pieces_, &Piece::picked))
        return;
    std::size_t drawn = random_.index(pieces_.size());
    while (pieces_[drawn].picked)
        drawn = (drawn + 1) % pieces_.size();
    put(pieces_[drawn], freedslot, true);
}

void Tray::shuffletray() {
    if (overflows())
        filltray();
}

} // namespace coralwend::board
