/*
 * Runs the scene manager on a fake engine and checks what a change of scene does to the stage, to
 * touches and to the order of the scenes' own steps. The scenes write those steps into one shared
 * log, which tests compare whole, so order counts as much as content. A new Stagehand has "a" open
 * and an empty log, and time then moves only through frames(). The counts rest on 30 frames a
 * second: by default a crossfade or fade takes 30 frames, a swap without effect 3.
 */
#include "app/scenewright.h"

#include "support/fakeplatform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace coralwend::app {
namespace {

using namespace std::chrono_literals;
using engine::Object;
using Names = std::vector<std::string>;

/// A manager with the scenes "a" and "b". Each shows one picture and writes down what happens to it.
class Stagehand : public tests::FakePlatform {
public:
    class Scene : public scenemodule {
    public:
        Scene(Stagehand& hand, std::string name) : hand_(hand), name_(std::move(name)) {
            hand_.note("new", name_);
            group_ = hand.engine.stage.newGroup();
            const Object picture = hand.newImage(name_);
            group_.insert(picture);
            picture.setTouchListener([this](const engine::Touch& touch) {
                if (touch.phase == engine::Phase::began)
                    hand_.note("touch", name_);
                return true;
            });
            // These stay outside the group, so the manager itself has to find them and put them
            // with the scene.
            for (const std::string& loose : hand.leftOnStage)
                hand.newImage(loose);
        }
        // With the flag set this gives the picture, an object that is no group, to provoke the
        // failure about the display group.
        Object scenegroup() const override { return hand_.returnsAnImage ? group_.children()[0] : group_; }
        void initVars() override { hand_.note("initVars", name_); }
        // The handle turns false once its group has left the stage. The manager has to remove the
        // group before this call, or the log gets the other text and the comparison fails.
        void cleanGroup() override { hand_.note(group_ ? "cleanGroup too early" : "cleanGroup", name_); }
        void clean() override { hand_.note("clean", name_); }

    private:
        Stagehand& hand_;
        std::string name_;
        Object group_;
    };

    Stagehand() {
        for (const char* name : {"a", "b"})
            manager.addScene(name, [this, name](const SceneParams& given) {
                params = given;
                return std::make_unique<Scene>(*this, name);
            });
        manager.changeScene("a");
        frames(3);
        log.clear();
    }

    Object newImage(const std::string& name) {
        return engine.stage.newImage(name, engine::contentArea.size(), engine::contentArea.centre());
    }
    // A step is logged before it throws, so a failing one still shows. Every entry holds a space,
    // so an empty failingStep matches none.
    void note(const std::string& step, const std::string& name) {
        log.push_back(step + ' ' + name);
        if (log.back() == failingStep)
            throw std::runtime_error("the reason");
    }
    void tap() {
        engine.touch({engine::Phase::began, {10, 10}});
        engine.touch({engine::Phase::ended, {10, 10}});
    }
    /// The pictures on the screen, bottom to top.
    Names shown() {
        Names names;
        // The cover of a fade has no image and so is left out, as is a picture that lies off the
        // screen.
        for (const auto& object : engine.stage.describe())
            if (!object.image.empty() && object.bounds.overlaps(engine::contentArea))
                names.push_back(object.image);
        return names;
    }
    double alphaOf(const std::string& image) {
        for (const auto& object : engine.stage.describe())
            if (object.image == image)
                return object.alpha;
        return 0;
    }

    Names log;
    Names leftOnStage;
    SceneParams params;
    std::string failingStep;
    bool returnsAnImage = false;
    // Declared last and so destroyed first, while the log and the engine that scenes refer to
    // still exist.
    scenewright manager{engine};
};

TEST(Scenewright, CrossfadeBlendsForASecondAndThenUnloadsTheOldScene) {
    Stagehand hand;
    hand.manager.changeScene({{"level", 3.0}}, "b", "crossfade");
    // No frame has run yet: the factory gets its parameters within changeScene.
    EXPECT_EQ(hand.params, (SceneParams{{"level", 3.0}}));
    hand.frames(9);
    EXPECT_EQ(hand.shown(), (Names{"a", "b"}));
    // 9 of 30 frames are 0.3 of the way, so "a" is down to 1 - 0.3 = 0.7 and "b" up to 0.3.
    EXPECT_NEAR(hand.alphaOf("a"), 0.7, 0.001);
    EXPECT_NEAR(hand.alphaOf("b"), 0.3, 0.001);

    hand.frames(20);
    EXPECT_EQ(hand.manager.getCurrScene(), "a");
    EXPECT_EQ(hand.manager.getNextScene(), "b");
    EXPECT_TRUE(hand.manager.isLoaded("a") && hand.manager.isLoaded("b"));

    // Frame 30 ends the change. Until then both scenes stay loaded, and the old one is cleaned
    // only after the new one is initialised.
    hand.frames(1);
    EXPECT_EQ(hand.manager.getCurrScene(), "b");
    EXPECT_EQ(hand.manager.getNextScene(), "main");
    EXPECT_FALSE(hand.manager.isLoaded("a"));
    EXPECT_EQ(hand.shown(), Names{"b"});
    EXPECT_EQ(hand.alphaOf("b"), 1);
    EXPECT_EQ(hand.log, (Names{"new b", "initVars b", "cleanGroup a", "clean a"}));
}

TEST(Scenewright, ARunningChangeBlocksTouchesAndOtherChanges) {
    Stagehand hand;
    hand.manager.changeScene("b", "crossfade");
    hand.frames(15);
    hand.log.clear();
    hand.tap();
    hand.manager.changeScene("a");
    EXPECT_EQ(hand.log, Names{});

    // 15 frames finish the change. The others give a second change, had it been merely put off,
    // the time to show in the log.
    hand.frames(60);
    hand.tap();
    EXPECT_EQ(hand.log, (Names{"cleanGroup a", "clean a", "touch b"}));
}

TEST(Scenewright, LooseObjectsJoinTheirSceneInReverseOrderAndGoWithIt) {
    Stagehand hand;
    // Counted before "late" is made, so an equal count at the end shows that all three loose
    // pictures went with their scenes.
    const std::size_t objects = hand.engine.stage.objectCount();
    hand.newImage("late");
    hand.leftOnStage = {"first", "second"};
    hand.manager.changeScene("b", "crossfade");
    hand.frames(9);
    // "late" joins the scene being left. The pair from the new scene joins that one, the last made
    // first.
    EXPECT_EQ(hand.shown(), (Names{"a", "late", "b", "second", "first"}));
    EXPECT_EQ(hand.alphaOf("late"), hand.alphaOf("a"));
    EXPECT_EQ(hand.alphaOf("first"), hand.alphaOf("b"));

    hand.frames(21);
    hand.leftOnStage = {};
    hand.manager.changeScene("a");
    hand.frames(3);
    EXPECT_EQ(hand.engine.stage.objectCount(), objects);
}

TEST(Scenewright, FadeSwapsTheScenesBehindItsColour) {
    const std::pair<FadeColor, engine::Color> cases[] = {
        {{}, {0, 0, 0}}, {"BLUE", {0, 0, 1}}, {"mauve", {0, 0, 0}}, {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}};
    for (const auto& [given, expected] : cases) {
        Stagehand hand;
        hand.manager.changeScene("b", "fade", given);
        hand.frames(14);
        EXPECT_EQ(hand.shown(), Names{"a"});
        // Frame 15 is the middle of the 30: the cover is opaque just as the scenes swap.
        hand.frames(1);
        EXPECT_EQ(hand.shown(), Names{"b"});
        const engine::Appearance cover = hand.engine.stage.describe().back();
        EXPECT_EQ(cover.alpha, 1);
        EXPECT_EQ(cover.object->color, expected);
        hand.frames(14);
        EXPECT_TRUE(hand.manager.isChangingScene());
        hand.frames(1);
        EXPECT_EQ(hand.manager.getCurrScene(), "b");
        EXPECT_EQ(hand.engine.stage.describe().size(), 1U);
    }
}

TEST(Scenewright, AnUnknownEffectSwapsAfterTheSafeDelayAndBothTimesCanBeSet) {
    Stagehand hand;
    const auto framesToChange = [&](const char* name, const char* effect) {
        int frames = 0;
        // A change asked for during another is ignored, so each count runs to the end. The limit
        // of 99 stops the loop if a change does not finish.
        for (hand.manager.changeScene(name, effect); hand.manager.isChangingScene() && frames < 99; ++frames)
            hand.frames(1);
        return frames;
    };
    hand.manager.changeScene("b", "Crossfade");
    hand.frames(2);
    EXPECT_EQ(hand.shown(), Names{"a"});
    hand.frames(1);
    EXPECT_EQ(hand.shown(), Names{"b"});

    hand.manager.changeSafeDelay(300ms);
    hand.manager.changeFxTime(100ms);
    // 300 ms are 9 frames. A crossfade lasts twice the effect time, here 200 ms or 6 frames, and
    // the safe delay is not added to it.
    EXPECT_EQ(framesToChange("a", ""), 9);
    EXPECT_EQ(framesToChange("b", "crossfade"), 6);
}

TEST(Scenewright, AChangeToTheCurrentSceneRebuildsItWithoutUnloading) {
    Stagehand hand;
    hand.manager.changeScene("a", "crossfade");
    hand.frames(30);
    // There is no "clean a", since the module stays in use and just its old group goes.
    EXPECT_EQ(hand.log, (Names{"new a", "initVars a", "cleanGroup a"}));
    EXPECT_EQ(hand.shown(), Names{"a"});
}

TEST(Scenewright, EachFailureIsReportedAndClosingTheReportEndsTheProgram) {
    const struct {
        const char* scene;
        std::string failingStep;
        std::string text;
    } cases[] = {
        {"c", "", "Failed to load module 'c' - Please check if the file exists and it is correct."},
        {"empty", "", "Module 'empty' must have a new() function."},
        {"b", "", "Module b must return a new display group."},
        {"b", "new b", "Failed to execute new( params ) function on 'b'."},
        {"b", "initVars b",
         "Failed to initiate variables of object 'b' - Please verify the localGroup.initVars() function."},
        {"b", "cleanGroup a", "Failed to clean object 'a' - Please verify the localGroup.clean() function."},
        {"b", "clean a", "Failed to clean module 'a' - Please verify the clean() function."},
    };
    for (const auto& [scene, failingStep, text] : cases) {
        SCOPED_TRACE(text);
        Stagehand hand;
        hand.manager.addScene("empty", nullptr);
        hand.failingStep = failingStep;
        // Matters for the third case alone, as the first two fail before a Scene is built.
        hand.returnsAnImage = failingStep.empty();
        hand.manager.changeScene(scene);
        hand.frames(3);

        const engine::Alert* alert = hand.engine.alerts.current();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, "Scenewright Class - ERROR");
        EXPECT_EQ(alert->message, "Scenewright ERROR: " + text);
        EXPECT_EQ(alert->buttons, Names{"OK"});
        EXPECT_FALSE(hand.engine.exit());

        hand.engine.alerts.close(0);
        const auto& exit = hand.engine.exit();
        ASSERT_TRUE(exit);
        EXPECT_NE(exit->status, 0);
        EXPECT_NE(exit->message.find(text), std::string::npos);
        // What a step threw goes into the exit message but not into the alert, whose whole text is
        // compared above.
        EXPECT_EQ(exit->message.find("the reason") != std::string::npos, !failingStep.empty());
    }
}

TEST(Scenewright, WithoutShowDebugAFailureEndsTheProgramAtOnce) {
    Stagehand hand;
    hand.manager.showDebug = false;
    hand.manager.changeScene("c");
    EXPECT_TRUE(hand.engine.exit());
    EXPECT_FALSE(hand.engine.alerts.current());
}

} // namespace
} // namespace coralwend::app
