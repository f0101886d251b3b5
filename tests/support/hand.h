#pragma once

#include "engine/engine.h"
#include "game.h"

#include <string>
#include <vector>

namespace coralwend::tests {

/// One finger on the game, which sees only what is on the screen. It needs nothing of the host, so that a
/// test without a window and a benchmark in a real one play alike.
class Hand {
public:
    Hand(Game& game, engine::Engine& engine) : game_(game), engine_(engine) {}
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    virtual ~Hand() = default;

    /// Runs that many frames of the game.
    virtual void frames(int count) = 0;

    void tap(engine::Point point);
    /// Runs frames until the scene of that name is the current one. Throws if it takes longer than any change
    /// of scene.
    void waitFor(const std::string& name);
    /// Goes from the splash or the title menu to a puzzle, and waits until it has faded in.
    void open(int puzzle, int pieces = 9);

    /// Bottom to top.
    std::vector<engine::Appearance> findAll(const std::string& image) const;
    /// The topmost one. Throws where none shows.
    engine::Appearance find(const std::string& image) const;
    bool sees(const std::string& image) const { return !findAll(image).empty(); }

    /// The pieces that show and are not yet home, bottom to top. A piece's number is its `frame`.
    std::vector<engine::Appearance> loosePieces() const;
    static engine::Point homeOf(const engine::Appearance& piece);
    /// Puts the finger down on the topmost loose piece, which it gives as it lay.
    engine::Appearance pickUp();
    /// Moves the finger so that the piece in hand has its anchor at `position`.
    void carryTo(engine::Point position);
    void letGo(engine::Phase phase = engine::Phase::ended);
    void placePiece();
    /// Places every piece. It runs no frame.
    void solve();

private:
    void press(engine::Phase phase, engine::Point point) { engine_.touch({phase, point}); }
    void scrollTo(const std::string& thumbnail);

    Game& game_;
    engine::Engine& engine_;
    engine::Point finger_;
    engine::Point grip_; // From the anchor of the piece in hand.
};

} // namespace coralwend::tests
