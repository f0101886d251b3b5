#include "board/board.h"
#include "scenes/records.h"
#include "support/player.h"
#include "support/words.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace coralwend::tests {
namespace {

using engine::Appearance;
using engine::Point;
using testing::Contains;
using testing::HasSubstr;
using Names = std::vector<std::string>;

constexpr double tolerance = 1e-6;
constexpr Point backButton{443, 295};
constexpr Point soundButton{443, 30};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < tolerance && std::abs(arg.y - y) < tolerance;
}

/// "sub/trex@2x.png" gives "trex".
std::string stem(const std::string& file) {
    const std::string name = std::filesystem::path(file).stem();
    return name.substr(0, name.find('@'));
}

/// Has just placed the last piece of a puzzle, and counts the frames from there.
class Watcher : public Player {
public:
    explicit Watcher(int puzzle) {
        open(puzzle);
        solve();
    }

    void runTo(int frame) { frames(frame - std::exchange(frame_, frame)); }
    Point emitter(const std::string& name) { return engine().Particles.emitter(name)->position; }

    /// What shows of these pictures now, bottom to top.
    std::vector<Appearance> all(const std::string& names) const {
        const Names wanted = words(names);
        std::vector<Appearance> found = objects();
        std::erase_if(found,
                      [&](const Appearance& one) { return !std::ranges::count(wanted, stem(one.image)); });
        return found;
    }

    /// The wheels that are drawn straight after a picture.
    std::vector<Appearance> wheelsOf(const std::string& vehicle) const {
        const std::vector<Appearance> shown = objects();
        const auto first = std::ranges::find(shown, find(vehicle + ".png").object, &Appearance::object) + 1;
        return {first,
                std::find_if(first, shown.end(), [](const auto& one) { return one.image != "wheel.png"; })};
    }

private:
    int frame_ = 0;
};

void expectMoved(const std::vector<Appearance>& before, double dx, double dy = 0) {
    EXPECT_FALSE(before.empty());
    for (const Appearance& was : before)
        EXPECT_THAT(was.object->position - was.position, IsAt(dx, dy)) << was.image;
}

void expectTurned(const std::vector<Appearance>& objects, double degrees) {
    EXPECT_FALSE(objects.empty());
    for (const Appearance& one : objects)
        EXPECT_NEAR(one.object->rotation, degrees, tolerance) << one.image;
}

struct Puzzle {
    int number;
    std::string backdrop;
    bool whistles;
    std::string creatures;
};

const Puzzle puzzles[]{
    {1, "marsh.jpg", false, "stego triceratops brach"},
    {2, "hill.jpg", true, "brach velociraptor"},
    {3, "volcano.jpg", false, "trex stego pter"},
    {4, "arctic.jpg", true, "stego triceratops brach"},
    {5, "marsh.jpg", false, "trex pter velociraptor"},
    {6, "volcano.jpg", true, "stego triceratops brach"},
    {7, "hill.jpg", false, "apato"},
    {8, "arctic.jpg", false, "triceratops apato"},
    {9, "hill.jpg", true, "stego triceratops brach pter"},
    {10, "volcano.jpg", true, "stego triceratops brach apato"},
    {11, "marsh.jpg", true, "trex stego triceratops brach pter"},
    {12, "arctic.jpg", true, "stego triceratops brach pter apato"},
};

class EveryPuzzle : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryPuzzle, PlaysFromTheTitleToItsLivingPictureAndBack) {
    const auto [number, count] = GetParam();
    const Puzzle& puzzle = puzzles[number - 1];
    const std::string picture = "puzzle" + std::to_string(number);
    Player player;
    player.open(number, count);
    EXPECT_EQ(player.engine().Particles.particleCount(), 0U);
    const Names board =
        words("back puzzleback2 backbutton randomize " + picture + " " + std::to_string(count) + "outline");
    for (const Appearance& shown : player.objects())
        EXPECT_THAT(board, Contains(stem(shown.image)));

    for (int piece = 0; piece < count; ++piece) {
        ASSERT_FALSE(player.sees(puzzle.backdrop));
        player.placePiece();
    }
    EXPECT_THAT(player.takeSounds(), Contains("applause.wav").Times(1));
    EXPECT_THAT(player.find(puzzle.backdrop).position, IsAt(287.5, 160));
    EXPECT_FALSE(player.sees(picture + "@2x.jpg"));

    player.frames(18);
    EXPECT_EQ(player.find(puzzle.whistles ? "steambutton.png" : "dinobutton.png").alpha, 1);
    player.tap(soundButton);
    EXPECT_THAT(player.takeSounds(), Contains(puzzle.whistles ? "trainwhistle.wav" : "dino.wav"));

    player.tap(backButton);
    EXPECT_EQ(player.engine().Particles.particleCount(), 0U);
    player.frames(40);
    EXPECT_EQ(player.scene(), "title");
    EXPECT_FALSE(player.sees("puzzleback2.png") || player.sees("wheel.png"));
    EXPECT_FALSE(player.alert());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryPuzzle,
                         testing::Combine(testing::Range(1, 13), testing::Values(9, 12, 16, 20, 24)));

TEST(Scenes, AScreenLoadsOnlyItsOwnCreatures) {
    const Names kinds = words("trex stego triceratops brach pter velociraptor apato");
    for (const Puzzle& puzzle : puzzles) {
        Player player;
        player.waitFor("title");
        player.takeLoadedFiles();
        player.open(puzzle.number);
        player.solve();
        player.frames(30);
        Names loaded;
        for (const std::string& file : player.takeLoadedFiles())
            if (std::ranges::count(kinds, stem(file)))
                loaded.push_back(stem(file));
        EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(words(puzzle.creatures))) << puzzle.number;
    }
}

/// From the backdrop up, without particles and floaters. A run of one picture is named once.
Names drawingOrder(const Player& player, const std::string& backdrop) {
    const Names passing = words("colored_stars puff snow smoke star bubble");
    Names order;
    for (const Appearance& shown : player.objects()) {
        const std::string name = stem(shown.image);
        if (shown.image == backdrop)
            order.clear();
        else if (!std::ranges::count(passing, name) && (order.empty() || order.back() != name))
            order.push_back(name);
    }
    return order;
}

TEST(Scenes, DrawingOrderAtCompletionAndAFrameLater) {
    const std::string longTrain =
        " brach bluecar wheel engineorange wheel boxcar boxcardoor wheel flatbedcar wheel stego";
    const std::string twoTrains = " brach bluecar wheel blueengine wheel triceratops engineorange wheel "
                                  "carorange wheel flatbedcar wheel stego";
    const std::string steam = " puzzleback2 backbutton steambutton";
    const std::string dino = " puzzleback2 backbutton dinobutton";
    const struct {
        int puzzle;
        std::string picture;
        std::string top;
        std::string lifted = {}; ///< Leaves its place in the picture for one in `top`.
    } cases[]{
        {2, "track brach velociraptor bluecarnt wheel blueenginent wheel",
         " steambutton puzzleback2 backbutton"},
        {3, "stego pter trex leavescover", " puzzleback2 backbutton pter dinobutton", "pter"},
        {4, "track platform stationred bluesuitcase plaidsuitcase triceratops" + longTrain, steam},
        {5, "velociraptor pter trex", dino},
        {6, "track" + twoTrains, steam},
        {7, "apato", dino},
        {8, "triceratops apato", dino},
        {9, "pter track platform bluestation" + longTrain, steam},
        {10, "track apato" + longTrain + " leavescover", steam},
        {11, "pter platform track trex" + longTrain, steam},
        {12, "pter track apato" + twoTrains, steam},
    };
    for (const auto& [puzzle, picture, top, lifted] : cases) {
        SCOPED_TRACE(puzzle);
        const std::string& backdrop = puzzles[puzzle - 1].backdrop;
        Watcher watcher(puzzle);
        // The sound button is still fully transparent.
        EXPECT_EQ(drawingOrder(watcher, backdrop), words(picture + " backbutton puzzleback2"));
        watcher.runTo(1);
        Names later = words(picture + top);
        if (!lifted.empty())
            later.erase(std::ranges::find(later, lifted));
        EXPECT_EQ(drawingOrder(watcher, backdrop), later);
    }
}

TEST(Scenes, FloatersAndSmokePassUnderTheLeavesAndTheFrame) {
    for (const int puzzle : {3, 10}) {
        Watcher watcher(puzzle);
        watcher.runTo(120);
        const std::vector<Appearance> shown = watcher.all("star bubble puff leavescover puzzleback2");
        ASSERT_FALSE(watcher.all("star bubble").empty());
        EXPECT_EQ(shown.rbegin()[0].image, "puzzleback2.png") << puzzle;
        EXPECT_EQ(shown.rbegin()[1].image, "leavescover.png") << puzzle;
    }
}

TEST(Scenes, CreaturesVehiclesAndPropsStandInTheirPlaces) {
    struct Place {
        std::string name;
        double x, y;
        double xScale = 1;
    };
    // clang-format off
    const std::map<int, std::vector<Place>> places{
        {2, {{"track", 288, 298}, {"blueenginent", 323, 238}, {"bluecarnt", 145, 243}, {"brach", 148, 177},
             {"velociraptor", 283, 205, 0.5}}},
        {3, {{"stego", 169, 158, 0.5}, {"trex", 364, 199}, {"pter", 185, 49, -0.6}, {"leavescover", 232, 269}}},
        {4, {{"stationred", 267, 143, 1.25}, {"bluesuitcase", 320, 223, 0.5}, {"plaidsuitcase", 224, 236, 0.7},
             {"track", 288, 294}, {"platform", 288, 245, 1.25}, {"triceratops", 296, 217, 0.5},
             {"engineorange", 600, 232, 1.11}, {"boxcar", 800, 232.5, 1.11}, {"boxcardoor", 840, 227, 1.11},
             {"flatbedcar", 1015, 233.5, 1.11}, {"bluecar", 1229, 233, -1.11}, {"stego", 1013, 222, -0.8},
             {"brach", 1222, 177, -1}}},
        {5, {{"trex", 146, 164, -1}, {"pter", 375, 59, 0.8}, {"velociraptor", 439, 195, -0.7}}},
        {6, {{"track", 191, 225, 0.5}, {"engineorange", 337, 226, 0.5}, {"carorange", 428.25, 226, 0.5},
             {"flatbedcar", 524, 225.5, 0.5}, {"blueengine", 242, 195, 0.5}, {"bluecar", 153, 197.5, 0.5},
             {"stego", 529, 219, -0.4}, {"triceratops", 438, 219, 0.25}, {"brach", 161, 182, 0.4}}},
        {7, {{"apato", 284, 204}}},
        {8, {{"triceratops", 291, 211}, {"apato", 177, 16, 0.15}}},
        {9, {{"bluestation", 244, 152, 1.25}, {"track", 288, 294}, {"platform", 288, 245, 1.25},
             {"pter", 335, 49, 0.5}, {"engineorange", 600, 232, 1.11}}},
        {10, {{"apato", 319, 178}, {"track", 288, 294}, {"engineorange", 600, 232, 1.11}}},
        {11, {{"trex", 440, 134}, {"pter", 635, 49, 0.5}, {"track", 288, 286}, {"platform", 288, 290, 1.25},
              {"engineorange", 600, 224, 1.11}, {"brach", 1222, 169, -1}}},
        {12, {{"pter", 635, 49, 0.25}, {"apato", 177, 16, 0.15}}},
    };
    // clang-format on
    for (const auto& [puzzle, expected] : places) {
        const Watcher watcher(puzzle);
        for (const Place& place : expected) {
            SCOPED_TRACE(std::to_string(puzzle) + " " + place.name);
            const Appearance lowest = watcher.all(place.name).at(0);
            EXPECT_THAT(lowest.position, IsAt(place.x, place.y));
            EXPECT_THAT(lowest.scale, IsAt(place.xScale, std::abs(place.xScale)));
        }
    }
}

TEST(Scenes, AWheelsOffsetIsMultipliedByItsOwnScale) {
    struct Wheels {
        std::vector<double> xs;
        double y;
        double xScale;
    };
    const struct {
        int puzzle;
        std::string vehicle;
        std::vector<Wheels> wheels;
    } cases[]{
        {2, "blueenginent", {{{366}, 284, -1}, {{273.05, 314.12}, 282.4, -1.11}}},
        {2, "bluecarnt", {{{77.4, 104.7, 182.7, 209.35}, 292.4, 0.65}}},
        {4, "engineorange", {{{558.93}, 278.62, 1.11}, {{662.22, 617.08}, 275.92, 1.22}}},
        {4, "boxcardoor", {{{731.13, 760.95, 846.15, 875.97}, 286.46, 0.71}}},
        {4, "flatbedcar", {{{946.13, 975.95, 1061.15, 1090.97}, 287.46, 0.71}}},
        {4, "bluecar", {{{1308.04, 1276.12, 1184.92, 1153.76}, 286.2, -0.76}}},
        {6, "engineorange", {{{318.5}, 247, 0.5}, {{365.305, 344.77}, 245.98, 0.555}}},
        {6, "carorange", {{{396.725, 410.375, 449.375, 463.025}, 250.7, 0.325}}},
        {6, "flatbedcar", {{{492.475, 506.125, 545.125, 558.775}, 250.2, 0.325}}},
        {6, "blueengine", {{{263.5}, 218, -0.5}, {{217.025, 237.56}, 217.2, -0.555}}},
        {6, "bluecar", {{{119.2, 132.85, 171.85, 185.175}, 222.2, 0.325}}},
    };
    for (const auto& [puzzle, vehicle, wheels] : cases) {
        SCOPED_TRACE(std::to_string(puzzle) + " " + vehicle);
        const Watcher watcher(puzzle);
        const std::vector<Appearance> shown = watcher.wheelsOf(vehicle);
        std::size_t next = 0;
        for (const Wheels& alike : wheels) {
            for (const double x : alike.xs) {
                const Appearance& wheel = shown.at(next++);
                EXPECT_THAT(wheel.position, IsAt(x, alike.y));
                EXPECT_THAT(wheel.scale, IsAt(alike.xScale, std::abs(alike.xScale)));
            }
        }
        EXPECT_EQ(next, shown.size());
    }
}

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
    expectMoved(track, 0);
}

TEST(Scenes, ThePterosaurRocksInACycleOf135FramesAndStopsOnlyOnTheRight) {
    Watcher watcher(3);
    const auto pter = watcher.all("pter");
    const std::map<int, double> tilts{{1, -0.3},  {33, -9.9},  {34, -9.9},  {35, -9.6}, {101, 10.2},
                                      {102, 9.9}, {168, -9.9}, {169, -9.9}, {170, -9.6}};
    for (const auto& [frame, tilt] : tilts) {
        SCOPED_TRACE(frame);
        watcher.runTo(frame);
        expectTurned(pter, tilt);
    }
    for (const auto& [frame, x] : {std::pair{2037, 999.8}, {2038, 1000.2}, {101 + 15 * 135, 1000.2}}) {
        watcher.runTo(frame);
        expectMoved(pter, x - 185);
    }
    expectTurned(pter, 10.2);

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
    const struct {
        int frame;
        double engineX;
        int passengerSteps;
    } timeline[]{{1, 599.3, 0},        {757, 70.1, 0},       {758, 69.4, 1},      {764, 65.2, 7},
                 {765, 64.5, 8},       {883, 64.5, 126},     {884, 64.5, 126},    {885, 63.8, 126},
                 {3261, -1599.4, 126}, {3262, -1600.1, 126}, {3300, -1600.1, 126}};
    for (const bool boarding : {true, false}) {
        Watcher watcher(boarding ? 4 : 9);
        const auto train = watcher.all(longTrainPictures);
        for (const auto& [frame, engineX, steps] : timeline) {
            SCOPED_TRACE((boarding ? "boarding " : "alighting ") + std::to_string(frame));
            watcher.runTo(frame);
            expectMoved(train, engineX - 600);
            expectTurned(watcher.all("wheel"), engineX - 600);
            EXPECT_THAT(watcher.emitter("Smoke2"), IsAt(engineX - 41.07, 143.2));

            const bool seen = boarding ? frame < 884 : frame >= 758;
            EXPECT_EQ(watcher.all(passenger).size(), seen ? 6U : 0U);
            for (const Appearance& part : watcher.all("triceratops"))
                EXPECT_THAT(part.position, IsAt(296, boarding ? 217 + 0.04 * steps : 222 - 0.04 * steps));
            if (seen) {
                EXPECT_THAT(watcher.find("bluesuitcase.png").position, IsAt(320, 223));
                EXPECT_EQ(watcher.all(passenger + " boxcar").back().image, "boxcar.png");
            }
        }
    }
}

TEST(Scenes, TheLongTrainPassesWithoutAHaltOrAPassenger) {
    for (const auto& [puzzle, funnelY] : {std::pair{10, 143.2}, {11, 135.2}}) {
        Watcher watcher(puzzle);
        const auto train = watcher.all(longTrainPictures);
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
        std::map<std::string, std::vector<Appearance>> wheels;
        for (const auto& vehicle : vehicles)
            wheels[vehicle.name] = watcher.wheelsOf(vehicle.name);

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
        EXPECT_EQ(shownFrames(), restingFrames);

        bool hasMoved = false;
        bool eyesCameBack = false;
        for (int frame = 1; frame <= 1500; ++frame) {
            watcher.runTo(frame);
            const std::vector<int> frames = shownFrames();
            const bool eyes = std::ranges::any_of(frames, [](int shown) { return shown <= 2; });
            const bool moving =
                std::ranges::any_of(frames, [](int shown) { return shown >= 4 && shown <= 6; });
            if (moving || !hides) {
                ASSERT_EQ(eyes, !hides) << "frame " << frame;
            }
            hasMoved |= moving;
            eyesCameBack |= hasMoved && eyes;
        }
        EXPECT_TRUE(eyesCameBack);
    }
}

TEST(Scenes, SnowAndSmokeGoOnOnlyWhereSwitchedOnAndStayBounded) {
    const std::set<int> snowy{4, 8, 12};
    const std::set<int> volcanic{3, 6, 10};
    const std::map<int, int> funnels{{2, 1}, {4, 1}, {6, 2}, {9, 1}, {10, 1}, {11, 1}, {12, 2}};
    for (const Puzzle& puzzle : puzzles) {
        const bool snows = snowy.contains(puzzle.number);
        const bool erupts = volcanic.contains(puzzle.number);
        const int sources = erupts + (funnels.contains(puzzle.number) ? funnels.at(puzzle.number) : 0);
        Watcher watcher(puzzle.number);
        // The second look comes after the longest emission has had to start over.
        for (const int frame : {450, 3600}) {
            SCOPED_TRACE(std::to_string(puzzle.number) + " at " + std::to_string(frame));
            watcher.runTo(frame);
            // Rate times life at the most; a particle that has faded away may go sooner.
            const auto alive = static_cast<int>(watcher.engine().Particles.particleCount());
            const int most = 14 * sources + (snows ? 108 : 0);
            EXPECT_LE(alive, most);
            EXPECT_GE(alive, most * 4 / 5);

            const auto flakes = watcher.all("snow");
            EXPECT_EQ(std::ranges::any_of(flakes,
                                          [](const Appearance& flake) {
                                              return flake.position.x > 95 && flake.position.x < 480 &&
                                                     flake.position.y > 160 && flake.position.y < 320;
                                          }),
                      snows);
            if (snows) {
                const auto layers = watcher.all("arctic triceratops snow puzzleback2");
                EXPECT_EQ(layers.front().image, "arctic.jpg");
                EXPECT_EQ(layers.rbegin()[1].image, "snow.png");
                EXPECT_EQ(layers.back().image, "puzzleback2.png");
            }
            if (frame == 3600) { // By now every funnel is far away.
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

TEST(Scenes, ACarOrRiderWithoutItsEngineIsRefusedThroughTheSceneManager) {
    const struct {
        board::sceneflags flags;
        bool refused;
    } cases[]{{{.showbluecar = true}, true},
              {{.showbrach = true}, true},
              {{.showblueengine = true, .showbluecar = true}, false}};
    for (const auto& [flags, refused] : cases) {
        board::puzzlecontent record = scenes::puzzle2;
        record.flags = flags;
        Player player;
        player.waitFor("title");
        app::Globals& globals = player.game().globals();
        globals.scenes.addScene("siding", [&](const app::SceneParams&) {
            return std::make_unique<board::Board>(globals, record);
        });
        globals.changeScene("siding");
        player.frames(40);

        EXPECT_EQ(player.scene(), refused ? "title" : "siding");
        ASSERT_EQ(player.alert() != nullptr, refused);
        if (refused) {
            EXPECT_THAT(player.alert()->message, HasSubstr("Scenewright ERROR"));
            player.answer(1);
            ASSERT_TRUE(player.engine().exit());
            EXPECT_THAT(player.engine().exit()->message, HasSubstr("without its engine"));
        }
    }
}

} // namespace
} // namespace coralwend::tests
