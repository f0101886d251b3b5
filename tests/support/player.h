#pragma once

#include "drive/session.h"
#include "support/hand.h"

namespace coralwend::tests {

/// The puzzles that the title menu offers, numbered from 1.
inline constexpr int puzzleCount = 12;

/// Someone who plays the game with one finger and sees only what is on the screen.
class Player : public drive::Session, public Hand {
public:
    explicit Player(const drive::Options& options = {}) : Session(options), Hand(game(), engine()) {}

    void frames(int count) override { Session::frames(count); }
};

} // namespace coralwend::tests
