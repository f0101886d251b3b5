/*
 * Plays the game through touches and finds its targets in the list of objects that the stage
 * describes. The search functions take a fresh snapshot at each call, while a piece in hand is
 * tracked by grip_ and finger_ from pickUp() through carryTo() to letGo(). Only waiting for a
 * scene runs frames, and a step that cannot succeed throws.
 */
#include "support/hand.h"

#include "art/piecelayout.h"

#include <algorithm>
#include <stdexcept>

namespace coralwend::tests {

using engine::Appearance;
using engine::Phase;
using engine::Point;

void Hand::tap(Point point) {
    press(Phase::began, point);
    press(Phase::ended, point);
}

void Hand::scrollTo(const std::string& thumbnail) {
    constexpr double rowY = 161;
    for (int drags = 0; drags < 100; ++drags) {
        // The stage also lists pictures beyond the screen, so x tells which way to drag. One at or
        // past the right edge needs a drag to the left, such as from 190 to 140.
        const double x = find(thumbnail).position.x;
        if (x > 0 && x < engine::contentArea.width)
            return;
        // Wherever the row stands, one of two points half a pitch apart lies on a picture.
        for (const double from : {190, 290}) {
            const Point to{from + (x > 0 ? -50 : 50), rowY};
            press(Phase::began, {from, rowY});
            press(Phase::moved, to);
            press(Phase::ended, to);
        }
    }
    throw std::runtime_error("the row does not reach " + thumbnail);
}

void Hand::waitFor(const std::string& name) {
    for (int waited = 0; game_.currentScene() != name; ++waited) {
        // Ten seconds of game time. A scene that is already current returns without running a
        // frame.
        if (waited > 10 * engine::framesPerSecond)
            throw std::runtime_error(name + " does not open");
        frames(1);
    }
}

void Hand::open(int puzzle, int pieces) {
    waitFor("title");
    // Stored before the tap, so that the number is in place when the puzzle opens.
    game_.globals().settings.store("numberofpieces", static_cast<double>(pieces));
    const std::string thumbnail = "puz" + std::to_string(puzzle) + ".jpg";
    scrollTo(thumbnail);
    tap(find(thumbnail).position);
    waitFor("puzzle" + std::to_string(puzzle));
}

std::vector<Appearance> Hand::findAll(const std::string& image) const {
    std::vector<Appearance> found = engine_.stage.describe();
    std::erase_if(found, [&](const Appearance& object) { return object.image != image; });
    return found;
}

Appearance Hand::find(const std::string& image) const {
    const std::vector<Appearance> found = findAll(image);
    if (found.empty())
        throw std::runtime_error(image + " does not show");
    return found.back();
}

Point Hand::homeOf(const Appearance& piece) {
    // The number at the start of the mask's name selects the layout. Frames count from 1 and the
    // pieces from 0, so frame 1 is pieces[0].
    return art::layoutFor(std::stoi(piece.mask)).pieces[static_cast<std::size_t>(piece.frame - 1)].piecehome;
}

std::vector<Appearance> Hand::loosePieces() const {
    std::vector<Appearance> pieces = engine_.stage.describe();
    std::erase_if(pieces, [](const Appearance& object) {
        // The empty mask has to be ruled out first, because homeOf() throws when it finds no
        // number. A piece counts as home only at the exact position.
        return object.mask.empty() || object.position == homeOf(object);
    });
    return pieces;
}

Appearance Hand::pickUp() {
    const std::vector<Appearance> pieces = loosePieces();
    if (pieces.empty())
        throw std::runtime_error("no piece is left");
    const Appearance& piece = pieces.back();
    // The anchor itself may lie in the socket for a neighbour's tab.
    for (const Point grip : {Point{0, 0}, Point{-5, 0}, Point{5, 0}, Point{0, -5}, Point{0, 5}}) {
        grip_ = grip;
        finger_ = piece.position + grip;
        const std::vector<engine::Object> under = engine::Stage::objectsAt(engine_.stage.root(), finger_);
        // It is enough that the piece is among the objects under the finger.
        if (std::ranges::find(under, piece.object) != under.end())
            break;
    }
    press(Phase::began, finger_);
    return piece;
}

void Hand::carryTo(Point position) {
    // Adding the grip puts the anchor, not the finger, at the position: with a grip of (-5, 0), a
    // target of (100, 80) puts the finger at (95, 80).
    finger_ = position + grip_;
    press(Phase::moved, finger_);
}

void Hand::letGo(Phase phase) {
    press(phase, finger_);
}

void Hand::placePiece() {
    const Appearance piece = pickUp();
    carryTo(homeOf(piece));
    letGo();
    // The last piece goes with the board, which the living picture covers.
    if (piece.object && piece.object->position != homeOf(piece))
        throw std::runtime_error(piece.mask + " cannot be taken home");
}

void Hand::solve() {
    // Each round brings one piece home or throws, so the loop ends.
    while (!loosePieces().empty())
        placePiece();
}

} // namespace coralwend::tests
