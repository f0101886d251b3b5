/*
 * Plays the puzzle board through a simulated player and checks what shows and what sounds. A test
 * opens a puzzle, sends touches or whole moves such as placePiece, steps the game by frames, and
 * then compares images, positions, sounds and the current scene. An Appearance is a snapshot,
 * while its object member reaches the live piece, so one variable gives both where a piece was and
 * where it is now. takeSounds empties the list it returns, which is why tests call it just before
 * the action whose sounds they check.
 */
#include "support/player.h"

#include <gmock/gmock.h>

#include <set>

namespace coralwend::tests {
namespace {

using engine::Appearance;
using engine::Phase;
using engine::Point;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point randomizeButton{43, 306};
constexpr Point backButton{443, 295};
constexpr Point soundButton{443, 30};

// Keyed by frame, so that two maps are equal when the same pieces lie in the same places, in
// whatever order the board draws them.
std::map<int, Point> trayOf(const Player& player) {
    std::map<int, Point> tray;
    for (const Appearance& piece : player.loosePieces())
        tray[piece.frame] = piece.position;
    return tray;
}

class BoardAtEveryCount : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BoardAtEveryCount, TheTrayRefillsUntilTheLastPieceBringsThePictureToLife) {
    const auto [count, pixelfactor] = GetParam();
    Player player{{.pixels = {480.0 * pixelfactor, 320.0 * pixelfactor}}};
    player.open(1, count);
    const Appearance first = player.loosePieces().front();
    EXPECT_EQ(first.image, "puzzle1@" + std::to_string(pixelfactor) + "x.jpg");
    // The tray scale goes by the picture's pixels: one of nine pieces shrinks to 0.2 / 2 = 0.1
    // with the @2x picture and to 0.2 / 4 = 0.05 with the @4x one.
    EXPECT_DOUBLE_EQ(first.scale.x * pixelfactor, count == 9 ? 0.2 : count == 24 ? 0.3 : 0.25);
    EXPECT_DOUBLE_EQ(player.find("puzzle1.jpg").alpha, 0.3);
    EXPECT_TRUE(player.sees(std::to_string(count) + "outline.png"));
    // Drops the files that opening has loaded, so that the last check of this test covers play and
    // celebration alone, which must load nothing.
    player.takeLoadedFiles();

    for (int unplaced = count; unplaced > 0; --unplaced) {
        // A set, so two pieces on one slot would count once and fail the check. The tray has 12
        // slots: with 24 pieces it stays full for 13 passes, then shrinks by one each pass.
        std::set<std::pair<double, double>> slots;
        for (const auto& [number, place] : trayOf(player))
            slots.insert({place.x, place.y});
        ASSERT_EQ(std::ssize(slots), std::min(unplaced, 12));
        EXPECT_EQ(player.sees("randomize.png"), unplaced > 12);
        EXPECT_FALSE(player.sees("marsh.jpg") || player.sees("stego.png") || player.sees("dinobutton.png"));
        player.frames(1);
        // Emptied before each placement, so that after the loop just the sounds of the last one
        // remain.
        player.takeSounds();
        player.placePiece();
        player.frames(12);
    }
    EXPECT_THAT(player.takeSounds(), ElementsAre("boing2.wav", "chime.wav", "applause.wav"));
    EXPECT_FALSE(player.sees(first.image));
    EXPECT_TRUE(player.sees("marsh.jpg") && player.sees("colored_stars.png"));
    // Not even the sparkles that were in the air when it came alive lie under the living picture.
    const std::vector<Appearance> shown = player.objects();
    // The list runs from back to front, so whatever stands before the backdrop is hidden by it.
    const auto backdrop = std::ranges::find(shown, "marsh.jpg", &Appearance::image);
    EXPECT_EQ(std::ranges::count(shown.begin(), backdrop, "colored_stars.png", &Appearance::image), 0);
    player.frames(200);
    EXPECT_THAT(player.takeLoadedFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pieces, BoardAtEveryCount,
                         testing::Combine(testing::Values(9, 12, 16, 20, 24), testing::Values(2, 4)));

TEST(Board, TheHelpPictureAndTheOutlineEachFollowTheirOwnChoice) {
    // The two choices get opposite values in both rounds, so a board that read one key for both
    // would fail.
    for (const bool backhelp : {false, true}) {
        Player player;
        player.frames(200);
        player.game().globals().settings.store("backhelp", backhelp);
        player.game().globals().settings.store("outline", !backhelp);
        player.open(1);
        EXPECT_EQ(player.sees("puzzle1.jpg"), backhelp);
        EXPECT_EQ(player.sees("9outline.png"), !backhelp);
    }
}

// The margin holds for each axis apart. The last drop is about 55.9 points from home in a straight
// line, yet it snaps because 39.5 is under 40 both ways, while 40 on one axis is too far. A
// cancelled touch does not snap even 1 point from home, and brings no return sound.
TEST(Board, APieceSnapsOnlyOnAReleaseStrictlyWithinTheMargin) {
    const struct {
        Point off;
        Phase phase;
        std::vector<std::string> sounds;
    } drops[]{
        {{40, 0}, Phase::ended, {"boing2.wav", "return1.wav"}},
        {{0, -40}, Phase::ended, {"boing2.wav", "return1.wav"}},
        {{1, 1}, Phase::cancelled, {"boing2.wav"}},
        {{-39.5, 39.5}, Phase::ended, {"boing2.wav", "chime.wav"}},
    };
    Player player;
    player.open(1);
    for (const auto& drop : drops) {
        player.takeSounds();
        const Appearance piece = player.pickUp();
        player.carryTo(Player::homeOf(piece) + drop.off);
        player.letGo(drop.phase);
        player.frames(60);
        EXPECT_EQ(player.takeSounds(), drop.sounds);
        const bool snaps = drop.sounds.back() == "chime.wav";
        // A returning piece comes to rest one point short of its slot, hence the tolerance.
        EXPECT_NEAR(piece.object->position.x, snaps ? Player::homeOf(piece).x : piece.position.x, 2);
        EXPECT_DOUBLE_EQ(piece.object->scale.x, snaps ? 0.5 : 0.1);
    }
}

// The way back depends on the distance: from 30 points it takes 14 frames, from 31 just 2, and
// either way the piece stops one point short.
TEST(Board, APieceGrowsInFourFramesAndGlidesBackFastThenSlowly) {
    const struct {
        Point from;
        int frames;
        Point rest;
    } glides[]{{{30, 0}, 14, {1, 0}}, {{31, 0}, 2, {1, 0}}, {{0, -30}, 14, {0, -1}}};
    for (const auto& glide : glides) {
        Player player;
        player.open(1);
        const Appearance piece = player.pickUp();
        player.frames(3);
        EXPECT_LT(piece.object->scale.x, 0.5);
        player.frames(1);
        EXPECT_EQ(piece.object->scale.x, 0.5);
        player.carryTo(piece.position + glide.from);
        player.letGo();
        // Stops one frame early to show that the piece is not there yet. The loop below finds it
        // there on the next frame, and still there 30 frames later.
        player.frames(glide.frames - 1);
        EXPECT_NE(piece.object->position, piece.position + glide.rest);
        for (const int frames : {1, 30}) {
            player.frames(frames);
            EXPECT_EQ(piece.object->position, piece.position + glide.rest);
        }
    }
}

TEST(Board, AFingerThatSlidesOntoAPiecePicksItUpAndKeepsItsGrip) {
    Player player;
    player.open(1);
    const Appearance piece = player.loosePieces().back();
    player.touch(Phase::began, {300, 160});
    // The finger meets the piece at an offset of (1, 2), which must last: with the finger at (201,
    // 102) the piece belongs at (200, 100).
    player.touch(Phase::moved, piece.position + Point{1, 2});
    player.touch(Phase::moved, {201, 102});
    EXPECT_EQ(piece.object->position, (Point{200, 100}));
    EXPECT_EQ(player.objects().back().object, piece.object);
}

TEST(Board, TheRandomizeButtonDealsAfreshOnAReleaseInsideAndEndsTransparent) {
    Player player;
    player.open(1, 16);
    // Leaves 15 pieces to place, 12 in the tray and 3 waiting, so the button still shows.
    player.placePiece();
    const std::map<int, Point> dealt = trayOf(player);
    player.touch(Phase::began, randomizeButton);
    player.touch(Phase::ended, {200, 200});
    EXPECT_EQ(trayOf(player), dealt);
    player.tap(randomizeButton);
    EXPECT_NE(trayOf(player), dealt);
    // The 12 in the tray and the one already placed.
    EXPECT_EQ(player.findAll("puzzle1@2x.jpg").size(), 13U);

    for (int piece = 0; piece < 3; ++piece)
        player.placePiece();
    const std::map<int, Point> last = trayOf(player);
    player.frames(3);
    // This press falls 3 frames after the placement that leaves 12 pieces, and its release when
    // the button can no longer be seen. It must not deal again.
    player.touch(Phase::began, randomizeButton);
    player.frames(30);
    player.touch(Phase::ended, randomizeButton);
    EXPECT_FALSE(player.sees("randomize.png"));
    EXPECT_EQ(trayOf(player), last);
}

TEST(Board, APressOnAButtonDoesNotAlsoPickUpThePieceBeneathIt) {
    Player player;
    player.open(1, 16);
    // Moved through its live object, so that a piece lies right under the button. Picking it up
    // would add boing2.wav to the sounds.
    player.loosePieces().back().object->position = backButton;
    player.takeSounds();
    player.touch(Phase::began, backButton);
    EXPECT_THAT(player.takeSounds(), ElementsAre("button.wav"));
}

TEST(Board, BothThemesSendTwentyFloatersThatBurstOnceWithAPop) {
    std::set<std::string> themes;
    // Nothing but the clock differs between the rounds, and these six values must bring up both
    // themes.
    for (int clock = 0; clock < 6; ++clock) {
        Player player{{.clock = clock}};
        player.open(1);
        player.solve();
        player.frames(120);
        const bool stars = player.sees("star.png");
        const std::string image = stars ? "star.png" : "bubble.png";
        themes.insert(image);

        const Appearance floater = player.findAll(image).front();
        player.takeSounds();
        player.tap(floater.position);
        EXPECT_THAT(player.takeSounds(), ElementsAre("pop.wav"));
        player.frames(10);
        const Appearance burst = player.find(stars ? "confetti.png" : "splat.png");
        EXPECT_NEAR(burst.position.x, floater.position.x, 20);
        // Confetti keeps red, green and blue equal, while the splat of a bubble is tinted.
        EXPECT_EQ(burst.object->color.red == burst.object->color.green &&
                      burst.object->color.red == burst.object->color.blue,
                  stars);
        // Long afterwards one of the twenty is still missing: a burst floater does not come back.
        player.frames(900);
        EXPECT_EQ(player.findAll(image).size(), 19U);
    }
    EXPECT_THAT(themes, ElementsAre("bubble.png", "star.png"));
}

TEST(Board, TheSoundButtonWakesAtCompletionAndSoundsOnThePress) {
    Player player;
    player.open(1);
    player.takeSounds();
    player.tap(soundButton);
    EXPECT_THAT(player.takeSounds(), IsEmpty());
    player.solve();
    // Nine frames after the solving the button is half faded in, but it already takes the press.
    player.frames(9);
    EXPECT_DOUBLE_EQ(player.find("dinobutton.png").alpha, 0.5);
    player.touch(Phase::began, soundButton);
    EXPECT_THAT(player.takeSounds(), Contains("dino.wav"));
}

TEST(Board, TheBackButtonLeavesOnlyOnAReleaseWithinItsUnscaledBox) {
    Player player;
    player.open(1);
    player.touch(Phase::began, backButton);
    // 33 points to the right of the button's position is outside; the 29 of the second try is
    // inside.
    player.touch(Phase::moved, {476, 295});
    player.touch(Phase::ended, {476, 295});
    EXPECT_EQ(player.find("backbutton.png").alpha, 1);

    player.touch(Phase::began, backButton);
    player.touch(Phase::ended, {472, 295});
    EXPECT_EQ(player.find("backbutton.png").alpha, 0.5);
    // The sounds are gone at the moment of release, but the scene stays for 35 more frames and
    // changes on the 36th.
    EXPECT_EQ(player.soundCount(), 0U);
    player.frames(35);
    EXPECT_EQ(player.scene(), "puzzle1");
    player.frames(1);
    EXPECT_EQ(player.scene(), "title");
}

TEST(Board, TheBackKeyLeavesOnceAndFreezesAPieceInHand) {
    Player player;
    player.open(1);
    const Appearance piece = player.pickUp();
    player.carryTo({200, 100});
    player.back();
    player.frames(1);
    // A second press must not restart the way out: the title is due 34 frames after the first one,
    // counted here as 1 + 32 + 1.
    player.back();
    player.carryTo({300, 200});
    player.frames(32);
    EXPECT_EQ(piece.object->position, (Point{200, 100}));
    player.frames(1);
    EXPECT_EQ(player.scene(), "title");
    // The finger lifts when its piece is gone with the old scene, and the next game must still
    // start with all nine.
    player.letGo();
    player.open(1);
    EXPECT_EQ(player.loosePieces().size(), 9U);
}

} // namespace
} // namespace coralwend::tests
