/*
 * Checks the tables behind the creature sheets and the puzzle pieces against their geometry.
 * Creature frames are found by name, numbered from 1, and have to fit both their sheet and the
 * creature's canvas. Piece layouts are chosen by the number of pieces and have to put each frame
 * back on the picture. Sheet sizes and mask names then follow the pixel factor.
 */
#include "art/creaturesheets.h"
#include "art/piecelayout.h"

#include <gtest/gtest.h>

#include <set>

namespace coralwend::art {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// Edges may touch: a frame that ends exactly at the outer width still fits.
bool within(const Rect& inner, Size outer) {
    return inner.x >= 0 && inner.y >= 0 && inner.right() <= outer.width && inner.bottom() <= outer.height;
}

TEST(CreatureSheets, FramesFitTheirSheetAndCanvasAndKeepApart) {
    const struct {
        const sheetdescriptor& descriptor;
        Size canvas;
        int frames;
        std::string body;
    } kinds[]{
        {stego, {269, 163}, 11, "stegosaurus without"},
        {triceratops, {291, 208}, 10, "triceratops without"},
        {brach, {250, 204}, 11, "Brachiosaurus without"},
        {velociraptor, {246, 202}, 10, "velociraptor without"},
        {trex, {250, 250}, 7, "t-rex without"},
        {pter, {250, 156}, 7, "pterodactyl without"},
        {apato, {247, 196}, 10, "apatosaurus without"},
    };
    for (const auto& [descriptor, canvas, frames, body] : kinds) {
        const engine::Sheet& sheet = descriptor.getSheet();
        EXPECT_EQ(std::ssize(sheet.frames), frames) << body;
        EXPECT_EQ(std::ssize(descriptor.frameIndex), frames) << body;
        // The body's frame is the last one, so its number equals the frame count.
        EXPECT_EQ(descriptor.getFrameIndex(body), frames) << body;
        for (const auto& [name, number] : descriptor.frameIndex) {
            SCOPED_TRACE(name);
            const auto& [rect, offset, frameCanvas] = sheet.frame(number);
            EXPECT_EQ(frameCanvas, canvas);
            EXPECT_TRUE(within(rect, sheet.size));
            EXPECT_TRUE(within({offset.x, offset.y, rect.width, rect.height}, canvas));
            // Any closer, and a scaled frame would show the edge of its neighbour.
            const Rect padded = Rect::around(rect.centre(), {rect.width + 4, rect.height + 4});
            // Looking only at lower numbers compares each pair once. The padding adds 2 units on
            // each side.
            for (int other = 1; other < number; ++other)
                EXPECT_FALSE(padded.overlaps(sheet.frame(other).rect)) << other;
        }
    }
}

TEST(CreatureSheets, NamesGiveFrameNumbersOfTheirOwnSheet) {
    EXPECT_EQ(stego.getFrameIndex("stegosaurus head 3"), 5);
    EXPECT_EQ(stego.getFrameIndex("t-rex eye 1"), std::nullopt);
    // Whole names are matched, and the digit in a name is not its frame number: eye 2 is frame 1.
    EXPECT_EQ(pter.getFrameIndex("pterodactyl eye 2"), 1);
    EXPECT_EQ(pter.getFrameIndex("pterodactyl eye"), 2);
    EXPECT_EQ(stego.sheet.frame(11).rect, (Rect{2, 2, 142, 119}));
    EXPECT_EQ(stego.sheet.frame(11).offset, (Point{66, 16}));
}

TEST(PieceLayouts, HomesPutEveryFrameBackOnThePicture) {
    // How many units a home lies right of its exact place: 2 for piece 24 of 24, 1 for each piece
    // of 20.
    const auto unitsOff = [](int count, int piece) {
        if (count == 24)
            return piece == 24 ? 2 : std::set{1, 6, 7, 8, 12, 13, 18, 19}.contains(piece) ? 1 : 0;
        return count == 20 ? 1 : 0;
    };
    for (const int count : pieceCounts) {
        int number = 0;
        for (const PieceGeometry& piece : layoutFor(count).pieces) {
            // Pieces count from 1. Piece 1 of 24 is one unit off, so its x is 96 and not 95.
            const double off = unitsOff(count, ++number);
            EXPECT_EQ(piece.piecehome - piece.pieceanchor - piece.frame.origin(), (Point{95 + off, 0}))
                << number << " of " << count;
        }
    }
    EXPECT_THROW(layoutFor(10), std::invalid_argument);
}

TEST(PieceLayouts, DescriptorsAndFileNamesFollowTheResolution) {
    const piecelayout& twelve = layoutFor(12);
    EXPECT_EQ(twelve.descriptor(2).sheet.size, (Size{770, 640}));
    // The 440 pixels at factor 2 and the 880 at factor 4 are the same 220 units.
    EXPECT_EQ(twelve.descriptor(2).sheet.frame(7).rect, (Rect{300, 80, 440, 440}));
    EXPECT_EQ(twelve.descriptor(4).sheet.frame(7).canvas, (Size{880, 880}));
    EXPECT_EQ(twelve.maskFile(7, 2), "12p7@2x.png");
    EXPECT_EQ(twelve.outlineFile(), "12outline.png");
}

TEST(PieceLayouts, OnlyFineScreensTakeThe4xPicture) {
    // The limit is inclusive: 0.35 still takes the 4x picture, 0.36 does not.
    for (const auto& [contentScale, factor] : {std::pair{0.25, 4}, {0.35, 4}, {0.36, 2}, {2.0, 2}, {3.0, 2}})
        EXPECT_EQ(pixelfactorFor(contentScale), factor) << contentScale;
}

} // namespace
} // namespace coralwend::art
