/*
 * Drives the engine on a fake platform and checks its stage, touches, timers, sprites, alerts and
 * particles. Listeners and callbacks write short words into one shared log, and a test compares
 * that log, or the stage's own description, with what it expects. Time passes when a test steps
 * it: 30 frames make a second, so three of them are 100 ms. takeLog empties the log, so a test can
 * check one part before it starts the next.
 */
#include "support/fakeplatform.h"

#include <gmock/gmock.h>

namespace coralwend::engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class EngineTest : public testing::Test {
protected:
    /// A square round the origin that logs its touches as its name and the phase's initial.
    Object listening(const std::string& name, bool handles = false) {
        const Object square = stage.newRectangle({-10, -10, 20, 20}, {});
        square.setTouchListener([this, name, handles](const Touch& touch) {
            // Relies on the phases being numbered in the order began, moved, ended, cancelled: a
            // moved touch on "top-" has index 1 and logs "top-m".
            log.push_back(name + "bmec"[static_cast<int>(touch.phase)]);
            return handles;
        });
        return square;
    }
    Action note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }
    void touch(Phase phase, Point point = {}) { host.engine.touch({phase, point}); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Must stay above the two references, which are bound to parts of its engine.
    tests::FakePlatform host;
    Stage& stage = host.engine.stage;
    Scheduler& scheduler = host.engine.scheduler;
    std::vector<std::string> log;
};

// Just the height varies: 479 takes the plain file, 480 and 959 the @2x one, 960 the @4x one. The
// two images of a group share one load. Destroying the group frees the texture, so @2x is loaded
// again in the third round.
TEST_F(EngineTest, ImagesTakeTheResolutionOfTheScreenAndGoWithTheirLastObject) {
    for (const double height : {479, 480, 959, 960}) {
        host.display.pixels = {4000, height};
        const Object group = stage.newGroup();
        group.insert(stage.newImage("a.png", {1, 1}));
        group.insert(stage.newImage("a.png", {1, 1}));
        group.destroy();
    }
    EXPECT_THAT(host.loadedImages, ElementsAre("a.png", "a@2x.png", "a@2x.png", "a@4x.png"));
    EXPECT_THAT(host.textures, IsEmpty());
}

// The drawing takes up x 90 to 100 of a canvas 100 wide and 40 high, so its first corner is at
// (40, -20) from the canvas centre. Scaling by (-2, 1) gives (-80, -20), the quarter turn gives
// (20, -80), and the group's position brings it to (220, 20). Turning the drawing about its own
// centre would land elsewhere. The alphas multiply: 0.5 * 0.5 = 0.25.
TEST_F(EngineTest, ATrimmedFrameIsMirroredAndTurnedWithItsWholeCanvas) {
    const Sheet sheet{{{{64, 0, 10, 20}, {90, 0}, {100, 40}}}, {256, 256}};
    const Object group = stage.newGroup();
    const Object sprite = stage.newSprite("a.png", sheet, {{1}});
    group.insert(sprite);
    group->position = {200, 100};
    group->alpha = 0.5;
    sprite->scale = {-2, 1};
    sprite->rotation = 90;
    sprite->alpha = 0.5;

    DrawList list;
    stage.flatten(list);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].source, (Rect{0.25, 0, 10 / 256.0, 20 / 256.0}));
    EXPECT_NEAR(list[0].corners[0].x, 220, 1e-9);
    EXPECT_NEAR(list[0].corners[0].y, 20, 1e-9);
    EXPECT_EQ(list[0].alpha, 0.25);
}

TEST_F(EngineTest, AStaleHandleDoesNotReachTheObjectThatTookItsPlace) {
    const Object old = stage.newRectangle({0, 0, 2, 2}, {});
    scheduler.fade(old, 0, 100ms, note("completed"));
    old.destroy();
    const Object fresh = stage.newRectangle({0, 0, 2, 2}, {});
    // Written and destroyed through the old handle, which must leave the new square as it is. The
    // fade of the destroyed square is dropped without its completion call, although five frames
    // exceed its 100 ms.
    old->visible = false;
    old.destroy();
    host.frames(5);
    EXPECT_TRUE(fresh && fresh->visible && fresh->alpha == 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

// The squares lie on one spot, later ones above earlier ones. The touch starts at the raised one,
// skips the hidden and the fully transparent, and stops at the handler, so the lowest hears
// nothing.
TEST_F(EngineTest, ATouchGoesDownThroughWhatShowsUntilItIsHandled) {
    listening("lowest-");
    listening("handler-", true);
    const Object raised = listening("raised-");
    listening("plain-");
    listening("hidden-")->visible = false;
    listening("clear-")->alpha = 0;
    raised.raise();
    touch(Phase::began);
    EXPECT_THAT(log, ElementsAre("raised-b", "plain-b", "handler-b"));
}

TEST_F(EngineTest, TheFocusEndsWithItsTouchOrItsObject) {
    listening("under-");
    const Object top = listening("top-", true);
    touch(Phase::began);
    host.engine.touches.setFocus(top);
    // Far outside the square, so just the focus can bring these two touches to it.
    touch(Phase::moved, {300, 300});
    touch(Phase::ended, {300, 300});
    // Reaches nobody, since the focus ended with the last touch. It also leaves a finger down,
    // without which the move further below would be ignored.
    touch(Phase::began, {300, 300});
    EXPECT_THAT(takeLog(), ElementsAre("top-b", "top-m", "top-e"));

    host.engine.touches.setFocus(top);
    top.destroy();
    touch(Phase::moved);
    EXPECT_THAT(log, ElementsAre("under-m"));
}

// A move or an end without a beginning is ignored, and a second beginning first cancels the touch
// before it. The last touch travels 18 points between beginning and end, too far for a tap.
TEST_F(EngineTest, BrokenInputIsRepairedAndOnlyAShortTouchIsATap) {
    listening("").setTapListener([this](Point) {
        log.emplace_back("tap");
        return true;
    });
    touch(Phase::moved);
    touch(Phase::began);
    touch(Phase::began);
    touch(Phase::ended);
    touch(Phase::ended);
    touch(Phase::began, {-9, 0});
    touch(Phase::ended, {9, 0});
    EXPECT_THAT(log, ElementsAre("b", "c", "b", "e", "tap", "b", "e"));
}

TEST_F(EngineTest, AMaskShapesWhereAnImageTakesTouches) {
    const Sheet sheet{{{{0, 0, 40, 40}, {}, {40, 40}}}, {40, 40}};
    const Object piece = stage.newMaskedImages("a.jpg", sheet, {{"m.png", {10, 0}}}).front();
    // At double size the 40 by 40 image would cover all four points tested, so the misses come
    // from the mask.
    piece->scale = {2, 2};
    EXPECT_THAT(Stage::objectsAt(stage.root(), {12, 0}), ElementsAre(piece));
    for (const Point outside : {Point{0, 0}, Point{24, 0}, Point{12, 14}})
        EXPECT_THAT(Stage::objectsAt(stage.root(), outside), IsEmpty());
}

// The upper square destroys the lower one before the touch gets there, so that one logs nothing.
// Of the frame listeners, one removed during a frame no longer runs in it, one added during a
// frame starts with the next, and adding one twice does not make it run twice.
TEST_F(EngineTest, ListenersMayChangeEverythingWhileAnEventIsDelivered) {
    const Object under = listening("under-");
    const Object top = listening("top-");
    top.setTouchListener([&, top](const Touch&) {
        top.destroy();
        under.destroy();
        return false;
    });
    touch(Phase::began);

    FrameListener removed{scheduler, note("removed")};
    FrameListener added{scheduler, note("added")};
    FrameListener first{scheduler, [&] {
                            log.emplace_back("first");
                            removed.remove();
                            added.add();
                        }};
    first.add();
    removed.add();
    first.add();
    host.frames(2);
    EXPECT_THAT(log, ElementsAre("first", "first", "added"));
}

TEST_F(EngineTest, TimersFireOnceInOrderAndANewFadeReplacesTheOld) {
    const Object square = listening("");
    scheduler.after(100ms, note("later"));
    scheduler.after(90ms, note("sooner"));
    scheduler.fade(square, 0, 200ms, note("replaced"));
    host.frames(2);
    EXPECT_THAT(log, IsEmpty());
    host.frames(1);
    EXPECT_DOUBLE_EQ(square->alpha, 0.5);
    scheduler.fade(square, 1, 200ms, note("faded"));
    host.frames(3);
    EXPECT_DOUBLE_EQ(square->alpha, 0.75);
    host.frames(30);
    EXPECT_THAT(log, ElementsAre("sooner", "later", "faded"));
}

TEST_F(EngineTest, ASpriteCarriesOnWhilePlayingThenRestsOnItsLastFrame) {
    const Sheet sheet{std::vector<framerect>(3), {1, 1}};
    const Object sprite = stage.newSprite("a.png", sheet, {{2, 1, 3}, 300ms, 2});
    sprite.setSpriteListener(
        [this](SpritePhase phase) { log.emplace_back(phase == SpritePhase::began ? "began" : "ended"); });
    std::vector<int> seen;
    for (int step = 0; step < 8; ++step) {
        // Playing at step 2 changes nothing, because the sprite is still running. Its two rounds
        // of three drawings fill steps 0 to 5, step 6 shows the last drawing at rest, and step 7
        // starts it anew.
        if (step == 0 || step == 2 || step == 7)
            sprite.play();
        seen.push_back(stage.describe().front().frame);
        host.frames(3);
    }
    EXPECT_THAT(seen, ElementsAre(2, 1, 3, 2, 1, 3, 3, 2));
    EXPECT_THAT(log, ElementsAre("began", "ended", "began"));
}

TEST_F(EngineTest, EachDrawingOfASpriteLastsExactlyItsShareOfTheTime) {
    const Sheet sheet{std::vector<framerect>(3), {1, 1}};
    const Object blink = stage.newSprite("a.png", sheet, {{1, 2, 3}, 800ms});
    bool ended = false;
    blink.setSpriteListener([&ended](SpritePhase phase) { ended = phase == SpritePhase::ended; });
    // 800 ms are 24 frames, so each of the three drawings gets 8, though its share of 266.67 ms is
    // no whole number of milliseconds.
    std::vector<int> eightOfEach(24, 1);
    std::fill(eightOfEach.begin() + 8, eightOfEach.end(), 2);
    std::fill(eightOfEach.begin() + 16, eightOfEach.end(), 3);
    // Begun on frames that lie every way against the milliseconds.
    for (int rest = 1; rest <= 31; ++rest) {
        host.frames(rest);
        blink.play();
        std::vector<int> shown;
        // The limit of 100 ends the loop if the sprite never reports its end.
        for (ended = false; !ended && shown.size() < 100; host.frames(1))
            shown.push_back(stage.describe().front().frame);
        ASSERT_EQ(shown, eightOfEach) << "after a rest of " << rest << " frames";
    }
}

TEST_F(EngineTest, AlertsComeOneAtATimeAndTakeEveryTouchAndTheBackKey) {
    const auto answered = [this](int button) { log.push_back(std::to_string(button)); };
    listening("game-");
    touch(Phase::began);
    host.engine.alerts.show({"First", "?", {"NO", "YES"}, answered});
    host.engine.alerts.show({"Second", "?", {"OK"}, answered});
    scheduler.after(10ms, note("goes on"));
    host.frames(1);
    // The touch that was down when the alert appeared is cancelled for the game, while timers run
    // on behind it.
    EXPECT_THAT(takeLog(), ElementsAre("game-b", "goes on", "game-c"));

    const Point yes = stage.describe().back().position;
    // Begun beside the button and released on it, which is no answer.
    touch(Phase::began);
    touch(Phase::ended, yes);
    EXPECT_THAT(log, IsEmpty());
    touch(Phase::began, yes);
    touch(Phase::ended, yes);
    EXPECT_EQ(host.engine.alerts.current()->title, "Second");
    EXPECT_TRUE(host.engine.key({Key::back, KeyPhase::down}));
    // Buttons count from 1, so YES is 2, and the back key answers the second alert with 0. The
    // square under the alerts has logged nothing meanwhile.
    EXPECT_THAT(log, ElementsAre("2", "0"));
    EXPECT_EQ(stage.describe().size(), 1U);
}

TEST_F(EngineTest, EveryStartGivesAParticleOnTopThatStaysWhenItsEmitterMoves) {
    ParticleSystem& particles = host.engine.Particles;
    const Object emitter = particles.createEmitter("E", {5, 5}, 0, false);
    particles.createType("T", {.image = "p.png", .size = {1, 1}, .lifeTime = 1000ms});
    particles.attach("E", "T", 1, 500ms);
    // Made after the emitter but before the first start, so it shows that particles are placed on
    // top when they are born.
    listening("backdrop");
    particles.start("E");
    emitter->position = {50, 50};
    particles.start("E");
    for (int frame = 0; frame < 29; ++frame)
        particles.update();

    const std::vector<Appearance> shown = stage.describe();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[1].position, (Point{5, 5}));
    EXPECT_EQ(shown[2].position, (Point{50, 50}));
    // The 30th update completes the 1000 ms of life, and just the backdrop is left.
    particles.update();
    EXPECT_EQ(stage.describe().size(), 1U);
}

} // namespace
} // namespace coralwend::engine
