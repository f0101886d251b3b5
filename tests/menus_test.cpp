/*
 * Drives the title menu and the parents' screen by touches at fixed points and checks what shows,
 * what opens and what is saved. The helpers of Menus send touches and step frames, then read back
 * the drawn objects, links, popups and saved values. Time moves by stepped frames, so the frame
 * counts in the tests are exact, and touches sent without frames between them fall in the same
 * frame. Reading sounds, links or popups also empties their lists, so a check sees just what came
 * since the last reading.
 */
#include "support/device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace coralwend::menus {
namespace {

using app::Store;
using engine::Phase;
using engine::Point;
using engine::Value;
using Strings = std::vector<std::string>;

// The title menu with the advert.
constexpr Point settingsButton{35, 270};
// One unit from settingsButton both ways: the arrow takes that button's place while the panel is
// open.
constexpr Point saveArrow{34, 269};
constexpr Point piecesPanel{83, 150};
constexpr Point helpPanel{240, 150};
constexpr Point outlinePanel{397, 150};
// The gate's place while the advert shows. After a launch without the advert it stands at {185,
// 278}.
constexpr Point gate{414, 278};
constexpr Point advertPicture{253, 275};
constexpr Point advertCancel{80, 247};
// The parents' screen.
constexpr Point rateLink{243, 85};
constexpr Point moreAppsLink{245, 135};
constexpr Point moreArtLink{245, 174};
constexpr Point webLink{243, 205};
constexpr Point backButton{38, 130};

// A tap followed by this many frames leaves the panel fully shown or fully gone, so panel() then
// reports no half-faded opacities.
constexpr int panelFadeFrames = 18;
// The smallest count at which a held control acts; 100 frames are still too few, as the Hold tests
// check.
constexpr int holdFrames = 101;

/// The game on its title menu.
class Menus : public tests::Device {
public:
    // The sounds of the launch are thrown away, so the first takeSounds() of a test returns what
    // the test itself caused.
    explicit Menus(Store store = Store::google) : Device(store) { launchToTitle().takeSounds(); }

    void touch(Phase phase, Point point) { (*this)->touch(phase, point); }
    void frames(int count) { (*this)->frames(count); }
    // The three touches arrive with no frame between them. A test that needs a frame in between
    // must send its touches one by one.
    void drag(Point from, Point to) {
        touch(Phase::began, from);
        touch(Phase::moved, to);
        touch(Phase::ended, to);
    }
    // Press and release fall in the same frame, and framesAfter lets the effect play out. With 0 a
    // test reads the state that the touch alone produced.
    void tap(Point point, int framesAfter = 0) {
        touch(Phase::began, point);
        touch(Phase::ended, point);
        frames(framesAfter);
    }
    // The frames run while the finger is down and none run after the release. A count below
    // holdFrames gives a press that must not complete.
    void hold(Point point, int count = holdFrames) {
        touch(Phase::began, point);
        frames(count);
        touch(Phase::ended, point);
    }
    bool leaving() { return (*this)->game().globals().scenes.isChangingScene(); }

    /// Nothing where the image does not show.
    std::optional<Point> placeOf(const std::string& image) {
        // Takes the first match in the order of objects(), so an image that shows twice gives its
        // first place.
        for (const engine::Appearance& object : (*this)->objects())
            if (object.image == image)
                return object.position;
        return {};
    }
    // The first picture stands for the whole row, which moves as one: 100 after a launch and 170
    // less for each picture passed. If the picture is missing, value() throws and the test fails.
    double rowPlace() { return placeOf("puz1.jpg").value().x; }
    /// The images and texts that the settings panel shows, each with its opacity if that is not 1.
    Strings panel() {
        Strings shown;
        for (const engine::Appearance& object : (*this)->objects())
            if ((object.position.y == piecesPanel.y || object.position.y == 225) &&
                object.image != "puff.png")
                shown.push_back(object.text.value_or(object.image) +
                                (object.alpha == 1 ? "" : " " + testing::PrintToString(object.alpha)));
        return shown;
    }
    /// The links and the popups since the last call.
    Strings opened() {
        // Links come first and popups after them, whatever order they arose in. Both lists are
        // emptied, so a second call straight after returns nothing.
        Strings all = (*this)->takeLinks();
        for (const std::string& popup : (*this)->takePopups())
            all.push_back(popup);
        return all;
    }
};

// The list that panel() must return, in the same order, once the panel is fully open. For (16,
// false, true) the images end with 16outline.png and 12outline.png, and the texts start with Off,
// On, Pieces, 16.
Strings openPanel(int count, bool help, bool outline) {
    Strings shown{"puz2set.jpg", "blankpuz.png", "blankpuz.png", std::to_string(count) + "outline.png"};
    // The 0.3 matches the suffix that panel() writes for an opacity other than 1.
    if (help)
        shown.push_back("puz2set.jpg 0.3");
    // This sample is 12outline.png whatever the piece count, so with 12 pieces and the outline on,
    // the name appears twice.
    if (outline)
        shown.push_back("12outline.png");
    shown.insert(shown.end(), {help ? "On" : "Off", outline ? "On" : "Off", "Pieces", std::to_string(count),
                               "Background:", "Outline:"});
    return shown;
}

TEST(PuzzleRow, EachPictureOpensItsPuzzleAndTheRowWaitsWhereItWasLeft) {
    Menus game;
    for (int number = 1; number <= 12; ++number) {
        const std::string picture = "puz" + std::to_string(number) + ".jpg";
        game.tap(game.placeOf(picture).value(), 33);
        ASSERT_EQ(game->scene(), "puzzle" + std::to_string(number));
        game->back();
        game.frames(35);
        ASSERT_EQ(game->scene(), "title");
        // The row must come back where it was left: for number 3 that is 100 - 170 * 2 = -240.
        ASSERT_EQ(game.rowPlace(), 100 - 170 * (number - 1));
        const Point grip = game.placeOf(picture).value();
        // The drag starts on a picture but ends 170 units aside, too far for a tap, so it only
        // brings the next picture into reach for the next round.
        game.drag(grip, grip - Point{170, 0});
    }
}

// Only the sideways distance counts: 10 units aside is no tap, while 9.9 aside and 139 down still
// is one.
TEST(PuzzleRow, APressIsATapWhileItEndsLessThanTenUnitsAside) {
    Menus game;
    game.drag({100, 161}, {90, 161});
    game.frames(5);
    EXPECT_FALSE(game.leaving());
    EXPECT_EQ(game.alphaOf("puz1.jpg"), 1);

    game.drag({100, 161}, {109.9, 300});
    EXPECT_EQ(game.alphaOf("puz1.jpg"), 0.5);
    EXPECT_EQ(game.alphaOf("puff.png"), 0);
    // Once a picture is chosen the settings button must stay silent. The scene change begins on
    // the third frame, so nothing shows after two and it does after one more.
    game.tap(settingsButton, 2);
    EXPECT_EQ(game->takeSounds(), Strings{});
    EXPECT_FALSE(game.leaving());
    game.frames(1);
    EXPECT_TRUE(game.leaving());
}

TEST(PuzzleRow, AStepThatWouldReachALimitIsDroppedWhole) {
    Menus game;
    game.touch(Phase::began, {100, 161});
    // A step is the finger's move since its last place, and that place is remembered even when the
    // step is dropped. From 100, finger 150 would give 150: dropped. 120 is 30 back, so 70. 150
    // would give 100, the limit itself: dropped. -1734 is 1884 back, so -1814. -1735 would give
    // -1815: dropped.
    const std::pair<double, double> fingerAndRow[] = {
        {150, 100}, {120, 70}, {150, 70}, {-1734, -1814}, {-1735, -1814}};
    for (const auto& [finger, row] : fingerAndRow) {
        game.touch(Phase::moved, {finger, 161});
        EXPECT_EQ(game.rowPlace(), row) << finger;
    }
}

TEST(PuzzleRow, ABackgroundDragAnchorsAnewAfterEachFrameAndOpensNothing) {
    Menus game;
    game.touch(Phase::began, {400, 10});
    // On the background the row moves 1.25 units per unit of the finger: 20 to the left take it
    // from 100 to 75, and the 4 further down take it from 75 to 70.
    game.touch(Phase::moved, {380, 10});
    EXPECT_EQ(game.rowPlace(), 75);
    game.frames(1);
    // The first move after a frame only sets a new anchor, so this jump of 80 units leaves the row
    // where it is.
    game.touch(Phase::moved, {300, 161});
    EXPECT_EQ(game.rowPlace(), 75);
    game.touch(Phase::moved, {296, 161});
    EXPECT_EQ(game.rowPlace(), 70);
    game.touch(Phase::ended, {296, 161});
    game.frames(5);
    EXPECT_FALSE(game.leaving());
}

TEST(SettingsPanel, ShowsEachChoiceAtOnceAndKeepsTheRowStill) {
    Menus game;
    game.tap(settingsButton, panelFadeFrames);
    EXPECT_EQ(game.alphaOf("puz1.jpg"), 0);
    // Starting from 9, each tap goes one count up, and 24 wraps back to 9. No frame runs between
    // tap and check, so the panel must change at the touch itself.
    for (const int count : {12, 16, 20, 24, 9}) {
        game.tap(piecesPanel);
        EXPECT_EQ(game.panel(), openPanel(count, true, true));
    }
    // The panels act on the press: help flips although the release is far away, and the outline
    // flips although its touch is cancelled.
    game.drag(helpPanel, {0, 0});
    EXPECT_EQ(game.panel(), openPanel(9, false, true));
    game.touch(Phase::began, outlinePanel);
    game.touch(Phase::cancelled, outlinePanel);
    EXPECT_EQ(game.panel(), openPanel(9, false, false));

    // A press that begins on the background and ends on a panel changes no choice. It must not
    // drag the row either, which is still at 100 after the panel has closed.
    game.drag({400, 10}, piecesPanel);
    EXPECT_EQ(game.panel(), openPanel(9, false, false));
    game.tap(saveArrow, panelFadeFrames);
    EXPECT_EQ(game.panel(), Strings{});
    EXPECT_EQ(game.rowPlace(), 100);
}

TEST(SettingsPanel, SavedChoicesSurviveARestartAndReachThePuzzleAndOthersAreLost) {
    Menus game;
    game.tap(settingsButton, panelFadeFrames);
    // Two taps go from 9 over 12 to 16, and the arrow saves that together with help Off. The
    // outline is switched after the save, so the restart must show it On again.
    game.tap(piecesPanel);
    game.tap(piecesPanel);
    game.tap(helpPanel);
    game.tap(saveArrow, panelFadeFrames);
    game.tap(settingsButton, panelFadeFrames);
    game.tap(outlinePanel);

    game.launchToTitle();
    game.tap(settingsButton, panelFadeFrames);
    EXPECT_EQ(game.panel(), openPanel(16, false, true));
    // One tap more makes 20, and the puzzle opened after the save must use that count.
    game.tap(piecesPanel);
    game.tap(saveArrow, panelFadeFrames);
    game.tap({100, 161}, 33);
    EXPECT_GT(game.alphaOf("20outline.png"), 0);
}

TEST(SettingsPanel, PressesDuringItsFadesActAndLeaveNothingBehind) {
    Menus game;
    game.tap(settingsButton, 5);
    // Five frames in, the panel is still fading, yet each press counts: 9 becomes 12 and both
    // switches go Off.
    for (const Point panel : {piecesPanel, helpPanel, outlinePanel})
        game.tap(panel, 1);
    game.frames(panelFadeFrames);
    EXPECT_EQ(game.panel(), openPanel(12, false, false));

    game.tap(saveArrow, 5);
    // Presses during the fade-out still change the choices, 12 to 16 and both switches back to On,
    // as the reopened panel shows. They must not bring any part of the panel back on screen.
    game.tap(piecesPanel, 1);
    game.tap(helpPanel, 1);
    game.hold(outlinePanel, panelFadeFrames); // Released only when the fade is over.
    game.frames(panelFadeFrames);
    EXPECT_EQ(game.panel(), Strings{});

    game.tap(settingsButton, panelFadeFrames);
    EXPECT_EQ(game.panel(), openPanel(16, true, true));
}

TEST(SettingsPanel, ItsButtonsFadeOutFromHowTheyLookPressed) {
    Menus game;
    const std::tuple<std::string, Point, Phase> presses[] = {
        {"settingsbutton.png", settingsButton, Phase::ended},
        {"arrowwhite.png", saveArrow, Phase::cancelled}};
    // The order of the two cases matters: the first press opens the panel, and only then is there
    // an arrow to press.
    for (const auto& [image, control, release] : presses) {
        game.touch(Phase::began, control);
        EXPECT_EQ(game.alphaOf(image), 0.5);
        game.touch(release, control);
        for (int frame = 1; frame <= panelFadeFrames; ++frame) {
            game.frames(1);
            // The fade scales the pressed opacity instead of starting again from 1, so after 9 of
            // the 18 frames 0.25 must be left. The arrow does the same after a cancelled touch.
            EXPECT_NEAR(game.alphaOf(image), 0.5 * (1 - frame / double{panelFadeFrames}), 1e-12)
                << image << ", frame " << frame;
        }
    }
}

TEST(SettingsPanel, ASecondPressOnSaveDoublesNoHandler) {
    Menus game;
    game.tap(settingsButton, panelFadeFrames);
    game.tap(saveArrow, 5);
    game.tap(saveArrow, panelFadeFrames);
    EXPECT_EQ(game.panel(), Strings{});

    // Clears the earlier sounds, so that reopening must give exactly one button.wav. A handler
    // registered twice would give two.
    game->takeSounds();
    game.tap(settingsButton, panelFadeFrames);
    EXPECT_EQ(game->takeSounds(), Strings{"button.wav"});
    // A handler of the row left active under the open panel would move it by 100 * 1.25, from 100
    // to -25.
    game.drag({400, 10}, {300, 10});
    game.tap(saveArrow, panelFadeFrames);
    EXPECT_EQ(game.rowPlace(), 100);
}

TEST(Hold, EachCompletesOnFrame101AndNotOn100) {
    // Each control comes with its own sign of completion: a scene change, an opened link or a
    // saved value. The lambdas capture nothing, so they convert to plain function pointers.
    const std::pair<Point, bool (*)(Menus&)> holds[] = {
        {gate, [](Menus& game) { return game.leaving(); }},
        {advertPicture, [](Menus& game) { return !game.opened().empty(); }},
        {advertCancel, [](Menus& game) { return game.saved()["adsactive3"] == Value{false}; }},
    };
    for (const auto& [control, completed] : holds) {
        SCOPED_TRACE(control.x);
        Menus game;
        game.hold(control, holdFrames - 1);
        game.frames(5);
        EXPECT_FALSE(completed(game));

        // The 100 frames of the first press must not count towards this one, which needs the full
        // 101 again.
        game.touch(Phase::began, control);
        game.frames(holdFrames - 1);
        EXPECT_FALSE(completed(game));
        game.frames(1);
        EXPECT_TRUE(completed(game));
    }
}

TEST(Hold, SlidingOffOrACancelStopsItForGood) {
    Menus game;
    const auto hintShows = [&] {
        return std::ranges::any_of(game->objects(),
                                   [](const auto& o) { return o.text == "Hold for 3 seconds"; });
    };
    game.touch(Phase::began, gate);
    game.touch(Phase::moved, gate + Point{66, 0}); // Off the drawn circle, but within its unscaled size.
    game.frames(20);
    EXPECT_TRUE(hintShows());
    // One unit further is off the gate, so the pressed look goes. Sliding back restores the 0.5
    // but not the hold: after 101 more frames the hint is still gone.
    game.touch(Phase::moved, gate + Point{67, 0});
    EXPECT_EQ(game.alphaOf("parents-button-en.png"), 1);
    game.touch(Phase::moved, gate);
    EXPECT_EQ(game.alphaOf("parents-button-en.png"), 0.5);
    game.frames(holdFrames);
    EXPECT_FALSE(hintShows());
    game.touch(Phase::ended, gate);

    // A cancel ends the hold too, even with the finger in place, and later frames must not
    // complete it.
    game.touch(Phase::began, gate);
    game.touch(Phase::cancelled, gate);
    game.frames(holdFrames);
    EXPECT_FALSE(game.leaving());
    EXPECT_EQ(game->scene(), "title");
    EXPECT_EQ(game.alphaOf("parentscircle.png"), 1);
}

TEST(ParentsGate, SavesTheChoicesOfAnOpenPanel) {
    Menus game;
    game.tap(settingsButton, panelFadeFrames);
    game.tap(piecesPanel);
    // The arrow is not tapped here: passing the gate saves the open panel's choices by itself, so
    // the one tap from 9 to 12 is kept. The extra fadeFrames let the scene change finish.
    game.hold(gate, holdFrames + Menus::fadeFrames);
    EXPECT_EQ(game->scene(), "credits2");
    EXPECT_EQ(game.saved()["numberofpieces"], Value{12.0});
}

TEST(HouseAdvert, OnceRemovedItStaysGone) {
    for (const Point pressed : {advertPicture, advertCancel}) {
        Menus game;
        game.hold(advertCancel);
        game.frames(5);
        // Five frames after its removal the advert is still fading. A press on it now, held past
        // the end of the fade and moved a little, must not give any part its opacity back.
        game.touch(Phase::began, pressed);
        game.frames(panelFadeFrames);
        game.touch(Phase::moved, pressed + Point{1, 0});
        game.touch(Phase::ended, pressed);
        for (const char* image : {"plain-banner.png", "ad1-en.png", "ad1pic.jpg", "cancelbutton.png"})
            EXPECT_EQ(game.alphaOf(image), 0) << image;
        EXPECT_EQ(game.placeOf("parentscircle.png"), gate);

        // In the running menu the gate kept its place; only a new launch without the advert moves
        // it and the settings button.
        game.launchToTitle();
        EXPECT_EQ(game.alphaOf("ad1pic.jpg"), 0);
        EXPECT_EQ(game.placeOf("parentscircle.png"), (Point{185, 278}));
        EXPECT_EQ(game.placeOf("settingsbutton.png"), (Point{320, 270}));
    }
}

TEST(StoreLinks, EachBuildOpensItsOwnFormOfAddress) {
    const struct {
        Store store;
        std::string rate, listing;
    } builds[] = {
        {Store::google, "market://details?id=com.example.coralwend",
         "market://search?q=pub:Wendrik+Ostravel"},
        {Store::samsung, "samsungapps://ProductDetail/com.example.coralwend",
         "samsungapps://SellerDetail/example0000"},
        {Store::windows, "zune:reviewapp?appid=app00000000-0000-0000-0000-000000000000",
         "zune:search?keyword=wendrik+ostravel&contenttype=app"},
        {Store::amazon, "https://amazon.example.com/gp/mas/dl/android?p=com.example.coralwend",
         "https://amazon.example.com/s?i=mobile-apps&field-brandtextbin=Wendrik+Ostravel"},
        {Store::apple, "https://apple.example.com/coralwend", "https://apple.example.com/wendrik-ostravel"},
    };
    for (const auto& [store, rate, listing] : builds) {
        Menus game{store};
        // Three times the needed frames must still open just one link, and the picture is back at
        // full opacity after the release.
        game.hold(advertPicture, 3 * holdFrames);
        // In the Google build the advert opens the advertised app itself; the other builds listed
        // here open the same listing as moreAppsLink.
        EXPECT_EQ(game.opened(),
                  Strings{store == Store::google ? "market://details?id=com.example.advertised" : listing});
        EXPECT_EQ(game.alphaOf("ad1pic.jpg"), 1);

        game.hold(gate, holdFrames + Menus::fadeFrames);
        for (const Point link : {rateLink, moreAppsLink, moreArtLink, webLink})
            game.tap(link);
        EXPECT_EQ(game.opened(),
                  (Strings{rate, listing, "https://example.org/talwyn-brisque", "https://example.com"}));
    }
}

TEST(StoreLinks, ANookBuildShowsPopupsInPlaceOfLinks) {
    Menus game{Store::nook};
    game.hold(advertPicture);
    game.hold(gate, holdFrames + Menus::fadeFrames);
    // This point must open nothing yet. It is tapped again after moreAppsLink, and by then there
    // must be two popups in all.
    game.tap({138, 83});
    EXPECT_EQ(game.opened(), Strings{});

    game.tap({243, 25});
    game.tap(moreAppsLink, panelFadeFrames);
    game.tap({138, 83});
    // Popups are taken directly, not through opened(), so a stray link would stay in its list for
    // the last check to find. The size is asserted first because the next lines index the list.
    const Strings popups = game->takePopups();
    ASSERT_EQ(popups.size(), 2U);
    EXPECT_NE(popups[0].find(app::config::nookProduct), std::string::npos);
    EXPECT_NE(popups[1].find(app::config::nookProducts[1]), std::string::npos);
    EXPECT_EQ(game.opened(), Strings{});
}

TEST(StoreLinks, ABuildWithoutAStoreHasNoGateNoAdvertAndNoStoreLinks) {
    Menus game{Store::other};
    EXPECT_EQ(game.alphaOf("ad1pic.jpg"), 0);
    EXPECT_EQ(game.placeOf("settingsbutton.png"), (Point{240, 270}));
    // The gate's place in a menu without the advert; in this build a full hold there must do
    // nothing.
    game.hold({185, 278});
    EXPECT_FALSE(game.leaving());

    // With no gate to pass, the test asks for the scene itself.
    game->game().globals().changeScene("credits2");
    game.frames(Menus::fadeFrames);
    game.tap(moreAppsLink, panelFadeFrames);
    EXPECT_EQ(game.alphaOf("ad8pic2.png"), 1);
    for (const Point dead : {rateLink, webLink, Point{458, 160}})
        game.tap(dead);
    EXPECT_EQ(game.opened(), Strings{});
}

TEST(ParentsScreen, ALinkOpensOnlyOnAReleaseInside) {
    Menus game;
    // Set before the parents' screen is entered, so the flag is in place when that screen is
    // built.
    game->game().globals().googleplus = true;
    game.hold(gate, holdFrames + Menus::fadeFrames);
    constexpr Point socialButton{430, 255};
    game.drag(socialButton, {430, 300});
    EXPECT_EQ(game.alphaOf("gplus.png"), 1);
    game.touch(Phase::began, socialButton);
    game.touch(Phase::cancelled, socialButton);
    EXPECT_EQ(game.opened(), Strings{});

    // Unlike a hold, which ends for good when the finger slides off, a link still opens if the
    // finger is back inside at the release.
    game.touch(Phase::began, socialButton);
    game.touch(Phase::moved, {430, 300});
    game.touch(Phase::ended, socialButton);
    EXPECT_EQ(game.opened(), Strings{std::string{app::config::socialPage}});
}

TEST(ParentsScreen, BothWaysBackLeaveOnceAndKeepNothing) {
    Menus game;
    // Both rounds compare with the same starting counts of textures, sounds and pending tasks, so
    // a leftover from either one fails the test.
    const auto held = [&] {
        return std::tuple{game->textureCount(), game->soundCount(), game->engine().scheduler.pendingCount()};
    };
    const auto before = held();
    for (const bool byKey : {false, true}) {
        game.hold(gate, holdFrames + Menus::fadeFrames);
        ASSERT_EQ(game->scene(), "credits2");
        if (byKey) {
            // The second press of the key comes while the first is still waiting to take effect,
            // and must not disturb it.
            game->back();
            game.frames(1);
            game->back();
        } else {
            game.tap(backButton);
        }
        // A link tapped after the way back was chosen must open nothing. Five frames later the
        // change has still not begun, so the wait below allows one frame more than the fade.
        game.tap(webLink, 5);
        EXPECT_FALSE(game.leaving());
        game.frames(1 + Menus::fadeFrames);
        EXPECT_EQ(game->scene(), "title");
        EXPECT_EQ(game.opened(), Strings{});
        EXPECT_EQ(held(), before);
    }
}

} // namespace
} // namespace coralwend::menus
