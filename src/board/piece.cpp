/*
 * Cuts the picture into masked pieces and gives each its movement for one frame. Sizes are handled
 * as fractions of full size, and setScale divides by the pixel factor, so the same fraction looks
 * equally large at either resolution: 0.2 at a factor of 2 becomes an image scale of 0.1. The
 * piece's flags and trayhome are read here but set elsewhere.
 */
#include "board/piece.h"

#include <algorithm>

namespace coralwend::board {

namespace {

constexpr double growthStep = 0.2;
constexpr double shrinkStep = 0.1;
constexpr double glideStep = 15;
constexpr double creepStep = 1;

/// One axis of the way back: fast while far, then creeping until within a unit.
double glide(double position, double target) {
    // The side makes the distance positive from either direction, so one set of tests serves both.
    const double side = position > target ? 1 : -1;
    const auto distance = [&] { return (position - target) * side; };
    if (distance() > glideStep)
        position -= glideStep * side;
    // The distance is measured afresh, so one frame can do both steps: from 67 towards 50 a piece
    // goes to 52, then to 51. There it stops, as a distance of 1 no longer counts as far, so it
    // may rest up to a unit off its target.
    if (distance() > creepStep && distance() <= glideStep)
        position -= creepStep * side;
    return position;
}

/// The fewer the pieces, the larger each one, and the more it has to shrink to fit its slot.
double trayscaleFor(int count) {
    if (count == art::pieceCounts.front())
        return 0.2;
    return count == art::pieceCounts.back() ? 0.3 : 0.25;
}

} // namespace

bool Piece::isNearHome(double margin) const {
    const auto near = [margin](double at, double home) { return home - margin < at && at < home + margin; };
    return near(image->position.x, piecehome.x) && near(image->position.y, piecehome.y);
}

void Piece::animatepiece() const {
    if (held) {
        setScale(std::min(scale() + growthStep, 1.0));
        return;
    }
    // The limits stop the scale from overshooting. From a tray scale of 0.25 a held piece passes
    // 0.45, 0.65 and 0.85 and is then capped at 1.
    setScale(std::max(scale() - shrinkStep, trayscale));
    image->position = {glide(image->position.x, trayhome.x), glide(image->position.y, trayhome.y)};
}

std::vector<Piece> cutPieces(engine::Stage& stage, engine::Object scenegroup, const std::string& picture,
                             const art::piecelayout& layout, const engine::Screen& screen) {
    const int pixelfactor = art::pixelfactorFor(screen.contentScale());
    std::vector<engine::Mask> masks;
    for (const art::PieceGeometry& geometry : layout.pieces)
        masks.push_back({layout.maskFile(static_cast<int>(masks.size()) + 1, pixelfactor),
                         geometry.maskoffset * pixelfactor});

    const std::string file = picture + art::suffixFor(pixelfactor) + ".jpg";
    std::vector<Piece> pieces;
    for (const engine::Object image :
         stage.newMaskedImages(file, layout.descriptor(pixelfactor).getSheet(), masks)) {
        // The number of pieces made so far is the index of the current one. This needs the images
        // to come back in the order of the masks.
        const art::PieceGeometry& geometry = layout.pieces[pieces.size()];
        // The layout gives the anchor in units of the frame, while the image takes it as a
        // fraction of its size.
        image->anchor = {geometry.pieceanchor.x / geometry.frame.width,
                         geometry.pieceanchor.y / geometry.frame.height};
        scenegroup.insert(image);
        pieces.push_back(
            {image, geometry.piecehome, static_cast<double>(pixelfactor), trayscaleFor(layout.count())});
        pieces.back().setScale(pieces.back().trayscale);
    }
    return pieces;
}

} // namespace coralwend::board
