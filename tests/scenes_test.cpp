/*
 * Plays the puzzles through and checks the living picture that appears when the last piece is
 * placed: what it loads, where things stand, how they are stacked and how it is left again. Player
 * drives a whole game from the title, while Watcher starts from a finished puzzle and steps its
 * frames. Most expected values sit in tables keyed by puzzle number, and the drawn objects are
 * compared with them by file stem. The last test feeds the board a record that it must refuse and
 * follows the error to the alert and the exit.
 */
#include "board/board.h"
#include "scenes/records.h"
#include "support/watcher.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace coralwend::tests {
namespace {

using engine::Appearance;
using engine::Point;
using testing::Contains;
using testing::HasSubstr;
using Names = std::vector<std::string>;

constexpr Point backButton{443, 295};
constexpr Point soundButton{443, 30};

struct Puzzle {
    int number;
    std::string backdrop;
    // Chooses the steam button with the train whistle; otherwise it is the dinosaur button with
    // its own sound.
    bool whistles;
    // File stems separated by spaces, each of which must be loaded exactly once.
    std::string creatures;
};

// Sorted by number without gaps, because the tests find puzzle n at index n - 1.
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

// The parameters are the puzzle number and the piece count.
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
    // This checks one direction only: whatever shows must be in the list, but a listed picture may
    // be absent.
    for (const Appearance& shown : player.objects())
        EXPECT_THAT(board, Contains(stem(shown.image)));

    for (int piece = 0; piece < count; ++piece) {
        // Checked before each piece, so a backdrop that shows before the last piece is placed
        // stops the test.
        ASSERT_FALSE(player.sees(puzzle.backdrop));
        player.placePiece();
    }
    EXPECT_THAT(player.takeSounds(), Contains("applause.wav").Times(1));
    EXPECT_THAT(player.find(puzzle.backdrop).position, IsAt(287.5, 160));
    EXPECT_FALSE(player.sees(picture + "@2x.jpg"));

    // The sound button starts out transparent and must be fully opaque after 18 frames.
    player.frames(18);
    EXPECT_EQ(player.find(puzzle.whistles ? "steambutton.png" : "dinobutton.png").alpha, 1);
    player.tap(soundButton);
    EXPECT_THAT(player.takeSounds(), Contains(puzzle.whistles ? "trainwhistle.wav" : "dino.wav"));

    // The particles must be gone at the tap itself, before the 40 frames that carry the change to
    // the title.
    player.tap(backButton);
    EXPECT_EQ(player.engine().Particles.particleCount(), 0U);
    player.frames(40);
    EXPECT_EQ(player.scene(), "title");
    EXPECT_FALSE(player.sees("puzzleback2.png") || player.sees("wheel.png"));
    EXPECT_FALSE(player.alert());
}

// Range leaves out its end, hence the + 1. Each puzzle is played once with each of the five piece
// counts.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryPuzzle,
                         testing::Combine(testing::Range(1, puzzleCount + 1),
                                          testing::Values(9, 12, 16, 20, 24)));

TEST(Scenes, AScreenLoadsOnlyItsOwnCreatures) {
    const Names kinds = words("trex stego triceratops brach pter velociraptor apato");
    for (const Puzzle& puzzle : puzzles) {
        Player player;
        player.waitFor("title");
        // Empties the list, so that files loaded on the way to the title do not count for the
        // puzzle.
        player.takeLoadedFiles();
        player.open(puzzle.number);
        player.solve();
        player.frames(30);
        Names loaded;
        for (const std::string& file : player.takeLoadedFiles())
            if (std::ranges::count(kinds, stem(file)))
                loaded.push_back(stem(file));
        // The order is free but the content exact: a creature that is missing, foreign or loaded
        // twice fails.
        EXPECT_THAT(loaded, testing::UnorderedElementsAreArray(words(puzzle.creatures))) << puzzle.number;
    }
}

/// From the backdrop up, without particles and floaters. A run of one picture is named once.
Names drawingOrder(const Player& player, const std::string& backdrop) {
    const Names passing = words("colored_stars puff snow smoke star bubble");
    Names order;
    for (const Appearance& shown : player.objects()) {
        const std::string name = stem(shown.image);
        // Reaching the backdrop drops whatever lies below it. Later names are kept unless they
        // repeat the one before: three wheels in a row give one wheel, but a wheel after the next
        // car is named again. Passing pictures are skipped before that comparison, so smoke
        // between two wheels does not split their run.
        if (shown.image == backdrop)
            order.clear();
        else if (!std::ranges::count(passing, name) && (order.empty() || order.back() != name))
            order.push_back(name);
    }
    return order;
}

TEST(Scenes, DrawingOrderAtCompletionAndAFrameLater) {
    // The leading space lets this be appended straight to the names that come before it.
    const std::string longTrain =
        " brach bluecar wheel engineorange wheel boxcar boxcardoor wheel flatbedcar wheel stego";
    const std::string twoTrains = " brach bluecar wheel blueengine wheel triceratops engineorange wheel "
                                  "carorange wheel flatbedcar wheel stego";
    const std::string steam = " puzzleback2 backbutton steambutton";
    const std::string dino = " puzzleback2 backbutton dinobutton";
    const struct {
        int puzzle;
        // The stack from the backdrop up, without the frame and the buttons. It is the same in
        // both checks; top describes what lies above it after one frame.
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
        // Within this frame the back button moves from below the frame picture to above it, and
        // the sound button appears. In puzzle 2 the sound button lies under the frame picture, in
        // the others above it.
        watcher.runTo(1);
        Names later = words(picture + top);
        // Only the first occurrence is erased, the one inside the picture. For puzzle 3 this turns
        // stego pter trex into stego trex, while the pter between the two buttons stays.
        if (!lifted.empty())
            later.erase(std::ranges::find(later, lifted));
        EXPECT_EQ(drawingOrder(watcher, backdrop), later);
    }
}

TEST(Scenes, FloatersAndSmokePassUnderTheLeavesAndTheFrame) {
    // These two puzzles are the ones with leavescover in their pictures.
    for (const int puzzle : {3, 10}) {
        Watcher watcher(puzzle);
        watcher.runTo(120);
        const std::vector<Appearance> shown = watcher.all("star bubble puff leavescover puzzleback2");
        // Without a star or bubble on screen, the order checked below would prove nothing.
        ASSERT_FALSE(watcher.all("star bubble").empty());
        // The list runs from the bottom up. With the frame last and the leaves just before it, the
        // stars, bubbles and puffs it holds must lie below both.
        EXPECT_EQ(shown.rbegin()[0].image, "puzzleback2.png") << puzzle;
        EXPECT_EQ(shown.rbegin()[1].image, "leavescover.png") << puzzle;
    }
}

TEST(Scenes, CreaturesVehiclesAndPropsStandInTheirPlaces) {
    struct Place {
        std::string name;
        double x, y;
        // A negative value mirrors the picture left to right, while the height uses the absolute
        // value: -0.6 must show as the scale (-0.6, 0.6).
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
        // Read without stepping a frame, so these are the places at the moment of completion.
        const Watcher watcher(puzzle);
        for (const Place& place : expected) {
            SCOPED_TRACE(std::to_string(puzzle) + " " + place.name);
            // Several objects can share a name, and the first is the lowest one drawn. If there is
            // none, at() throws and the test fails.
            const Appearance lowest = watcher.all(place.name).at(0);
            EXPECT_THAT(lowest.position, IsAt(place.x, place.y));
            EXPECT_THAT(lowest.scale, IsAt(place.xScale, std::abs(place.xScale)));
        }
    }
}

TEST(Scenes, AWheelsOffsetIsMultipliedByItsOwnScale) {
    // Wheels of one vehicle that share a height and a scale, in the order in which wheelsOf()
    // returns them.
    struct Wheels {
        std::vector<double> xs;
        double y;
        double xScale;
    };
    // A wheel stands at the vehicle's place plus an offset times the wheel's scale. The orange
    // engine of puzzle 4 is at (600, 232), and the offset (-37, 42) at 1.11 gives (558.93,
    // 278.62). In puzzle 6 the same offset at 0.5 from (337, 226) gives (318.5, 247). A mirrored
    // wheel flips only the x part: the blue engine at (242, 195) with offset (-43, 46) and scale
    // -0.5 gives (263.5, 218). The wheels listed under boxcardoor count from boxcar: 800 - 97 *
    // 0.71 = 731.13.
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
        // Runs on across the groups. Too few wheels make at() throw, and the check after the loops
        // catches too many.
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

TEST(Scenes, ACarOrRiderWithoutItsEngineIsRefusedThroughTheSceneManager) {
    // The blue car alone and brach alone must be refused. The third case has the same car with its
    // engine, which shows that the car itself is not the reason.
    const struct {
        board::sceneflags flags;
        bool refused;
    } cases[]{{{.showbluecar = true}, true},
              {{.showbrach = true}, true},
              {{.showblueengine = true, .showbluecar = true}, false}};
    for (const auto& [flags, refused] : cases) {
        // A real record with just its flags replaced; flags that a case does not name keep their
        // defaults. It is declared before the player because the scene's factory holds a reference
        // to it.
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

        // A refused scene leaves the title in place and raises an alert, while an accepted one
        // becomes the current scene without any.
        EXPECT_EQ(player.scene(), refused ? "title" : "siding");
        ASSERT_EQ(player.alert() != nullptr, refused);
        if (refused) {
            // The alert is checked for its heading only. The reason is read from the exit message,
            // which is there once the alert has been answered with 1.
            EXPECT_THAT(player.alert()->message, HasSubstr("Scenewright ERROR"));
            player.answer(1);
            ASSERT_TRUE(player.engine().exit());
            EXPECT_THAT(player.engine().exit()->message, HasSubstr("without its engine"));
        }
    }
}

} // namespace
} // namespace coralwend::tests
