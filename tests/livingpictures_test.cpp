// The living pictures after the last piece: trains and fliers on their timelines, creatures' eyes, snow and
// smoke.

#include "support/watcher.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace coralwend::tests {
namespace {

using engine::Appearance;

// Compares where each object is now with the place noted in `before`, so the list must be taken
// before the frames are run. An empty list fails, or a wrong picture name would pass unnoticed.
void expectMoved(const std::vector<Appearance>& before, double dx, double dy = 0) {
    EXPECT_FALSE(before.empty());
    for (const Appearance& was : before)
        EXPECT_THAT(was.object->position - was.position, IsAt(dx, dy)) << was.image;
}

// Reads the rotation from the object itself, so a list taken earlier serves as well. The angle is
// the total, not the change since the list was taken.
void expectTurned(const std::vector<Appearance>& objects, double degrees) {
    EXPECT_FALSE(objects.empty());
    for (const Appearance& one : objects)
        EXPECT_NEAR(one.object->rotation, degrees, tolerance) << one.image;
}

// The train starts at 323 and gains 0.4 a frame: 323 + 0.4 * 3192 = 1599.8. The next step passes
// 1600 and is the last, so frame 3293 finds it at 1600.2 still. The wheels turn one degree for
// each unit. The smoke does not stop with the train: by frame 3293 it is at 366 + 1317.2 = 1683.2.
TEST(Scenes, TheBlueTrainDepartsAndStopsWhileItsSmokeDriftsOn) {
    Watcher watcher(2);
    const auto train = watcher.all("blueenginent bluecarnt wheel brach velociraptor");
    const auto track = watcher.all("track");
    for (const auto& [frame, x] : {std::pair{1, 323.4}, {3192, 1599.8}, {3193, 1600.2}, {3293, 1600.2}}) {
        SCOPED_TRACE(frame);
        watcher.runTo(frame);
        expectMoved(train, x - 323);
        expectTurned(watcher.all("wheel"), x - 323);
        EXPECT_THAT(watcher.emitter("Smoke1"), IsAt(366 + 0.4 * frame, 167));
    }
    // The track was listed at the start and must not have been taken along.
    expectMoved(track, 0);
}

TEST(Scenes, ThePterosaurRocksInACycleOf135FramesAndStopsOnlyOnTheRight) {
    Watcher watcher(3);
    const auto pter = watcher.all("pter");
    // The tilt changes by 0.3 a frame and rests for one frame at -9.9, at 34 and again at 169,
    // which makes the cycle 169 - 34 = 135. From 34 it takes 67 steps to 10.2 at frame 101, where
    // it turns without a rest.
    const std::map<int, double> tilts{{1, -0.3},  {33, -9.9},  {34, -9.9},  {35, -9.6}, {101, 10.2},
                                      {102, 9.9}, {168, -9.9}, {169, -9.9}, {170, -9.6}};
    for (const auto& [frame, tilt] : tilts) {
        SCOPED_TRACE(frame);
        watcher.runTo(frame);
        expectTurned(pter, tilt);
    }
    // The flight gains 0.4 a frame from 185 and ends with the first step past 1000. The last
    // frame, 2126, is 15 whole cycles after 101.
    for (const auto& [frame, x] : {std::pair{2037, 999.8}, {2038, 1000.2}, {101 + 15 * 135, 1000.2}}) {
        watcher.runTo(frame);
        expectMoved(pter, x - 185);
    }
    // Back at the 10.2 of frame 101, so the rocking goes on after the flight has stopped.
    expectTurned(pter, 10.2);

    // Here it flies left at the same 0.4 a frame, and after 4500 frames it has gone 1800 without a
    // stop.
    for (const int puzzle : {5, 9, 11, 12}) {
        SCOPED_TRACE(puzzle);
        Watcher leftward(puzzle);
        const auto flier = leftward.all("pter");
        leftward.runTo(4500);
        expectMoved(flier, -1800);
    }
}

const std::string longTrainPictures = "engineorange boxcar boxcardoor flatbedcar bluecar wheel stego brach";
const std::string passenger = "triceratops bluesuitcase plaidsuitcase";

TEST(Scenes, TheLongTrainHaltsWhileThePassengerBoardsOrAlights) {
    // The engine starts at 600 and loses 0.7 a frame. At frame 758 it is at 69.4, the first place
    // below 70, and the passenger takes the first step. At 765 it halts at 64.5, the first below
    // 65. Step 126 falls on frame 883, and at 885 the train moves again, until it passes -1600 at
    // frame 3262.
    const struct {
        int frame;
        double engineX;
        int passengerSteps;
    } timeline[]{{1, 599.3, 0},        {757, 70.1, 0},       {758, 69.4, 1},      {764, 65.2, 7},
                 {765, 64.5, 8},       {883, 64.5, 126},     {884, 64.5, 126},    {885, 63.8, 126},
                 {3261, -1599.4, 126}, {3262, -1600.1, 126}, {3300, -1600.1, 126}};
    for (const bool boarding : {true, false}) {
        Watcher watcher(boarding ? 4 : 9);
        // Listed once, at the start, as the measure for all frames; the passenger is asked for
        // anew in each, because those parts come and go.
        const auto train = watcher.all(longTrainPictures);
        for (const auto& [frame, engineX, steps] : timeline) {
            SCOPED_TRACE((boarding ? "boarding " : "alighting ") + std::to_string(frame));
            watcher.runTo(frame);
            expectMoved(train, engineX - 600);
            expectTurned(watcher.all("wheel"), engineX - 600);
            // This smoke is tied to the engine: it waits during the halt and stops at the end.
            EXPECT_THAT(watcher.emitter("Smoke2"), IsAt(engineX - 41.07, 143.2));

            // A boarding passenger is gone from frame 884, one after the last step; an alighting
            // one appears at 758 with the first.
            const bool seen = boarding ? frame < 884 : frame >= 758;
            EXPECT_EQ(watcher.all(passenger).size(), seen ? 6U : 0U);
            // 126 steps of 0.04 are 5.04 units: down from 217 to 222.04 when boarding, up from 222
            // to 216.96 when alighting.
            for (const Appearance& part : watcher.all("triceratops"))
                EXPECT_THAT(part.position, IsAt(296, boarding ? 217 + 0.04 * steps : 222 - 0.04 * steps));
            if (seen) {
                EXPECT_THAT(watcher.find("bluesuitcase.png").position, IsAt(320, 223));
                // The list runs from bottom to top, so the boxcar must be drawn over the passenger
                // and the suitcases.
                EXPECT_EQ(watcher.all(passenger + " boxcar").back().image, "boxcar.png");
            }
        }
    }
}

TEST(Scenes, TheLongTrainPassesWithoutAHaltOrAPassenger) {
    // The two puzzles differ in the height of the smoke, which is 8 units higher up in puzzle 11.
    for (const auto& [puzzle, funnelY] : {std::pair{10, 143.2}, {11, 135.2}}) {
        Watcher watcher(puzzle);
        const auto train = watcher.all(longTrainPictures);
        // Without the halt the train is at 63.8 by frame 766 instead of 885, and it ends 119
        // frames sooner as well, at 3143 instead of 3262.
        for (const auto& [frame, x] :
             {std::pair{766, 63.8}, {3142, -1599.4}, {3143, -1600.1}, {3200, -1600.1}}) {
            SCOPED_TRACE(std::to_string(puzzle) + " at " + std::to_string(frame));
            watcher.runTo(frame);
            expectMoved(train, x - 600);
            expectTurned(watcher.all("wheel"), x - 600);
            EXPECT_THAT(watcher.emitter("Smoke2"), IsAt(x - 41.07, funnelY));
            EXPECT_TRUE(watcher.all(passenger).empty());
        }
    }
}

TEST(Scenes, TwoTrainsCrossUntilTheOrangeOneReachesTheEndOfTheLine) {
    // `direction` is -1 for vehicles going left and 1 for those going right. `gearing` is the
    // degrees a wheel turns for each unit of way, so after 1937.1 units an engine's wheels stand
    // at 2421.4 and a car's at 4842.75, with the sign of the direction.
    const struct {
        std::string name;
        double direction;
        double gearing;
    } vehicles[]{{"engineorange", -1, 1.25},
                 {"carorange", -1, 2.5},
                 {"flatbedcar", -1, 2.5},
                 {"blueengine", 1, 1.25},
                 {"bluecar", 1, 2.5}};
    for (const int puzzle : {6, 12}) {
        Watcher watcher(puzzle);
        const auto orange = watcher.all("engineorange carorange flatbedcar stego triceratops");
        const auto blue = watcher.all("blueengine bluecar brach");
        // Kept by vehicle, since wheels of one train turn at different rates.
        std::map<std::string, std::vector<Appearance>> wheels;
        for (const auto& vehicle : vehicles)
            wheels[vehicle.name] = watcher.wheelsOf(vehicle.name);

        // Both trains go 0.3 a frame and stop together at frame 6457, after 1937.1 units; frame
        // 6500 shows that neither creeps on. Each emitter follows its own engine, Smoke1 to the
        // right and Smoke2 to the left.
        for (const auto& [frame, way] : {std::pair{1, 0.3}, {6456, 1936.8}, {6457, 1937.1}, {6500, 1937.1}}) {
            SCOPED_TRACE(std::to_string(puzzle) + " at " + std::to_string(frame));
            watcher.runTo(frame);
            expectMoved(orange, -way);
            expectMoved(blue, way);
            for (const auto& [name, direction, gearing] : vehicles) {
                expectMoved(wheels[name], direction * way);
                expectTurned(wheels[name], direction * way * gearing);
            }
            EXPECT_THAT(watcher.emitter("Smoke1"), IsAt(263.5 + way, 159.5));
            EXPECT_THAT(watcher.emitter("Smoke2"), IsAt(318.5 - way, 186));
        }
    }
}

TEST(Scenes, EyesAreHiddenWhileTheHeadPlaysOnlyInTheKindsWhoseHeadCarriesThem) {
    const struct {
        int puzzle;
        std::string kind;
        std::vector<int> restingFrames; ///< Bottom to top.
        bool hides;
    } cases[]{
        {7, "apato", {10, 3, 7, 1}, true},         {5, "pter", {7, 3, 2}, true},
        {3, "stego", {7, 11, 3, 1}, true},         {2, "brach", {11, 3, 1, 7}, true},
        {5, "velociraptor", {10, 3, 1, 7}, false}, {5, "trex", {3, 7, 1}, false},
        {8, "triceratops", {7, 3, 10, 1}, false},
    };
    for (const auto& [puzzle, kind, restingFrames, hides] : cases) {
        SCOPED_TRACE(kind);
        Watcher watcher(puzzle);
        // On every sheet, frames 1 and 2 are the eyes, and 4 to 6 a head, arm or ears in motion.
        const auto shownFrames = [&watcher, name = kind] {
            std::vector<int> frames;
            for (const Appearance& part : watcher.all(name))
                frames.push_back(part.frame);
            return frames;
        };
        // The order counts too: it is the order in which the parts are drawn.
        EXPECT_EQ(shownFrames(), restingFrames);

        bool hasMoved = false;
        bool eyesCameBack = false;
        // Looks at each frame singly, since the eyes could be wrong for just one of them.
        for (int frame = 1; frame <= 1500; ++frame) {
            watcher.runTo(frame);
            const std::vector<int> frames = shownFrames();
            const bool eyes = std::ranges::any_of(frames, [](int shown) { return shown <= 2; });
            const bool moving =
                std::ranges::any_of(frames, [](int shown) { return shown >= 4 && shown <= 6; });
            // A kind that hides its eyes is judged only while its head moves; at rest its eyes may
            // or may not show. The other kinds must show them in every frame.
            if (moving || !hides) {
                ASSERT_EQ(eyes, !hides) << "frame " << frame;
            }
            hasMoved |= moving;
            // For a kind that hides them, eyes can count here only after the movement is over. If
            // the head never played in the 1500 frames, this stays false and the test fails.
            eyesCameBack |= hasMoved && eyes;
        }
        EXPECT_TRUE(eyesCameBack);
    }
}

TEST(Scenes, SnowAndSmokeGoOnOnlyWhereSwitchedOnAndStayBounded) {
    const std::set<int> snowy{4, 8, 12};
    const std::set<int> volcanic{3, 6, 10};
    const std::map<int, int> funnels{{2, 1}, {4, 1}, {6, 2}, {9, 1}, {10, 1}, {11, 1}, {12, 2}};
    for (int puzzle = 1; puzzle <= puzzleCount; ++puzzle) {
        const bool snows = snowy.contains(puzzle);
        const bool erupts = volcanic.contains(puzzle);
        // The volcano, if there is one, and each funnel count as one source of smoke.
        const int sources = erupts + (funnels.contains(puzzle) ? funnels.at(puzzle) : 0);
        Watcher watcher(puzzle);
        // The second look comes after the longest emission has had to start over.
        for (const int frame : {450, 3600}) {
            SCOPED_TRACE(std::to_string(puzzle) + " at " + std::to_string(frame));
            watcher.runTo(frame);
            // Rate times life at the most; a particle that has faded away may go sooner.
            const auto alive = static_cast<int>(watcher.engine().Particles.particleCount());
            // Each source has at most 14 particles alive and the snow 108. Puzzle 4 has one funnel
            // and snow: 14 + 108 = 122 at the most and 122 * 4 / 5 = 97 at the least. Where
            // nothing is switched on both limits are 0.
            const int most = 14 * sources + (snows ? 108 : 0);
            EXPECT_LE(alive, most);
            EXPECT_GE(alive, most * 4 / 5);

            const auto flakes = watcher.all("snow");
            // Compared with `snows` both ways: a snowy puzzle needs a flake inside this area, and
            // the others may have none there.
            EXPECT_EQ(std::ranges::any_of(flakes,
                                          [](const Appearance& flake) {
                                              return flake.position.x > 95 && flake.position.x < 480 &&
                                                     flake.position.y > 160 && flake.position.y < 320;
                                          }),
                      snows);
            if (snows) {
                const auto layers = watcher.all("arctic triceratops snow puzzleback2");
                EXPECT_EQ(layers.front().image, "arctic.jpg");
                // Second from the top: the snow falls in front of the triceratops but behind
                // puzzleback2.png.
                EXPECT_EQ(layers.rbegin()[1].image, "snow.png");
                EXPECT_EQ(layers.back().image, "puzzleback2.png");
            }
            if (frame == 3600) { // By now every funnel is far away.
                // Puffs near x = 370 above y = 60 now tell a volcano. Earlier a funnel could be
                // mistaken for one: that of puzzle 2 starts at 366, but by this frame it is at 366
                // + 0.4 * 3600 = 1806.
                EXPECT_EQ(std::ranges::any_of(watcher.all("puff"),
                                              [](const Appearance& puff) {
                                                  return std::abs(puff.position.x - 370) < 10 &&
                                                         puff.position.y < 60;
                                              }),
                          erupts);
            }
        }
    }
}

} // namespace
} // namespace coralwend::tests
