/*
 * Checks the finished pictures and sounds of the game, then the baking itself. The Assets tests
 * read the built assets folder, so it has to be baked before they run. The Baker tests write tiny
 * drawings into a temporary folder, bake them and look at the files, the number of files baked and
 * the failures.
 */
#include "art/creaturesheets.h"
#include "bake/files.h"
#include "bake/jobs.h"
#include "bake/sounds.h"
#include "drive/temporaryfolder.h"
#include "support/words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;
using engine::Point;
using engine::Rect;
using tests::words;

const fs::path built = CORALWEND_ASSETS;

// These are base names; resolutionsOf() turns each into the files for its resolutions.
std::vector<std::string> imagesOfTheGame() {
    std::vector<std::string> images = words(R"(
        ad1pic.jpg ad1pic2.png ad3pic2.png ad5pic2.png ad6pic2.png ad7pic2.png ad8pic2.png apato.png
        arctic.jpg arrowwhite.png back.jpg backbutton.png blankpuz.png bluecar.png bluecarnt.png
        blueengine.png blueenginent.png bluestation.png bluesuitcase.png boxcar.png boxcardoor.png brach.png
        bubble.png cancelbutton.png carorange.png colored_stars.png confetti.png creditspage.jpg
        dinobutton.png engineorange.png flatbedcar.png gplus.png hill.jpg leavescover.png marsh.jpg
        parentscircle.png plaidsuitcase.png plain-banner.png platform.png pter.png puff.png puz2set.jpg
        puzzleback2.png randomize.png ratebutton.png settingsbutton.png smoke.png snow.png splasheyes.png
        splasheyesclosed.png splashmouth.png splashscreen.jpg splat.png splat1.png star.png stationred.png
        steambutton.png stego.png title.png titlepage.jpg track.png trex.png triceratops.png
        velociraptor.png volcano.jpg wheel.png
        parents-button-en.png
    )");
    for (const std::string& language : words("ar da de en es fi fr it ja ko nb nl pt ru sv zh-Hans zh-Hant"))
        images.push_back("ad1-" + language + ".png");
    for (int number = 1; number <= 12; ++number)
        for (const char* stem : {"puz", "puzzle"})
            images.push_back(stem + std::to_string(number) + ".jpg");
    // Outlines come from the layouts, so a new piece count is checked without a change here.
    for (const int count : art::pieceCounts)
        images.push_back(art::layoutFor(count).outlineFile());
    return images;
}

TEST(Assets, EveryImageExistsAtEveryResolution) {
    for (const std::string& image : imagesOfTheGame())
        for (const std::string& file : resolutionsOf(image))
            EXPECT_TRUE(fs::exists(built / file)) << file;

    const std::pair<std::string, engine::Size> sizes[]{{"puzzle7.jpg", {385, 320}},
                                                       {"puz7.jpg", {182, 138}},
                                                       {"puz2set.jpg", {168, 143}},
                                                       {"24outline.png", {388, 320}},
                                                       {"stego.png", {256, 256}}};
    for (const auto& [image, size] : sizes) {
        // resolutionsOf() has to list the finest file first: the factor runs 4, 2, 1, so
        // puzzle7.jpg must be 1540, 770 and 385 pixels wide.
        int factor = 4;
        for (const std::string& file : resolutionsOf(image)) {
            const Bitmap bitmap = readImage(built / file);
            EXPECT_EQ(bitmap.width(), size.width * factor) << file;
            EXPECT_EQ(bitmap.height(), size.height * factor) << file;
            factor /= 2;
        }
    }
}

/// Lays the masks where the board puts them, and counts the pixels that are wrong.
struct PlacedMasks {
    int outsideFrame = 0;
    int showingBoard = 0;    ///< No piece is fully opaque there.
    double coveredTwice = 0; ///< As a share of the picture.

    PlacedMasks(const art::piecelayout& layout, int factor) {
        const int width = static_cast<int>(art::pictureArea.width) * factor;
        const int height = static_cast<int>(art::pictureArea.height) * factor;
        // For each pixel of the picture, row by row, the number of pieces that are fully opaque
        // there.
        std::vector<int> layers(static_cast<std::size_t>(width * height));
        int number = 0;
        for (const art::PieceGeometry& piece : layout.pieces) {
            const Bitmap mask = readImage(built / layout.maskFile(++number, factor));
            const int columns = mask.width();
            const int rows = mask.height();
            // With even sides, half a mask is a whole number of pixels, so centring it adds no
            // shift of half a pixel.
            EXPECT_TRUE(columns % 2 == 0 && rows % 2 == 0) << number;

            const Point corner = piece.piecehome - piece.pieceanchor - art::pictureArea.origin();
            Rect frame{corner.x, corner.y, piece.frame.width, piece.frame.height};
            // The mask is centred on the frame and moved by maskoffset; this is its upper left
            // corner in pixels.
            const Point origin =
                (frame.centre() + piece.maskoffset) * factor - Point{columns / 2.0, rows / 2.0};
            // A first column whose homes lie a unit off still has to reach the board's edge.
            if (piece.frame.x == 0)
                frame = {0, frame.y, frame.right(), frame.height};

            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    // Measured at the pixel's middle: with origin.x at 10 the first pixel lies at
                    // 10.5, and cutting off the fraction gives column 10.
                    const Point at = origin + Point{x + 0.5, y + 0.5};
                    // A pixel right of the picture has to be left out, as its index would fall
                    // into the next row.
                    const bool inside = frame.contains(at * (1.0 / factor)) && at.x < width && at.y < height;
                    if (!inside)
                        outsideFrame += mask.alpha(x, y) > 0;
                    else if (mask.alpha(x, y) == 255)
                        ++layers.at(static_cast<std::size_t>(at.y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(at.x));
                }
        }
        showingBoard = static_cast<int>(std::ranges::count(layers, 0));
        coveredTwice = static_cast<double>(std::ranges::count_if(layers, [](int n) { return n > 1; })) /
                       (width * height);
    }
};

// Pixels that are only partly opaque do not count as covered, so neighbours have to overlap a
// little along their soft edges, but on less than a twentieth of the picture.
TEST(Assets, PlacedPiecesCoverTheBoardWithoutGapOrSeam) {
    for (const int count : art::pieceCounts)
        for (const int factor : {2, 4}) {
            SCOPED_TRACE(testing::Message() << count << " pieces at " << factor << 'x');
            const PlacedMasks placed{art::layoutFor(count), factor};
            EXPECT_EQ(placed.showingBoard, 0);
            EXPECT_EQ(placed.outsideFrame, 0);
            EXPECT_LT(placed.coveredTwice, 0.05);
        }
}

TEST(Assets, SoundsAreAudibleAndNeitherClipNorClick) {
    constexpr std::size_t headerSize = 44;
    constexpr std::ptrdiff_t millisecond = sampleRate / 1000;
    for (const std::string& name :
         words("splashblink button boing2 return1 chime pop applause dino trainwhistle")) {
        SCOPED_TRACE(name);
        const std::string wav = readFile(built / (name + ".wav"));
        std::vector<int> levels;
        // Samples have 16 bits, low byte first, and only the high byte carries the sign: bytes 56
        // and 255 give -1 * 256 + 56 = -200, a level of 200.
        for (std::size_t i = headerSize; i + 1 < wav.size(); i += 2)
            levels.push_back(
                std::abs(static_cast<signed char>(wav[i + 1]) * 256 + static_cast<unsigned char>(wav[i])));
        // Stops here if the file is too short, because an empty list has no maximum and the last
        // millisecond could not be taken from the end.
        ASSERT_GT(std::ssize(levels), 20 * millisecond);
        EXPECT_GT(std::ranges::max(levels), 3000);
        EXPECT_LT(std::ranges::max(levels), 30000);
        // A jump from or to silence would click, so the first sample and the whole last
        // millisecond have to be quiet.
        EXPECT_LT(levels.front(), 30);
        EXPECT_LT(*std::max_element(levels.end() - millisecond, levels.end()), 100);
    }
}

// Gives each test a folder of its own. Each call of bake() makes a new Oven, so what one bake
// passes on to the next lies in the assets and stamps folders.
class Baker : public testing::Test {
protected:
    Baker() { fs::create_directory(folder / "parts"); }

    // Writes an 8 by 8 drawing and returns its path. Using a name again replaces the file, which
    // is how the tests change a source.
    fs::path draw(const std::string& name, const std::string& body,
                  const std::string& attributes = "") const {
        writeFile(folder / name,
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8" width="8" height="8" )" +
                      attributes + '>' + body + "</svg>");
        return folder / name;
    }
    // The jobs have to be the complete list, since removeLeftovers() deletes the assets of
    // drawings that are no longer in it. A change to a common input bakes every job again.
    Oven bake(const std::vector<Job>& jobs, const std::vector<fs::path>& commonInputs = {}) const {
        Oven oven{folder / "assets", folder / "stamps", commonInputs};
        oven.bake(jobs);
        oven.removeLeftovers();
        return oven;
    }
    fs::path asset(const std::string& name) const { return folder / "assets" / name; }

    // Declared before folder, which is initialised from its path.
    drive::TemporaryFolder temporary;
    const fs::path folder = temporary.path();
    // Covers pixels 2 to 4 both ways. The frame name eye 1 is looked up as the id eye-1.
    const std::string square = R"(<rect id="eye-1" x="2" y="2" width="3" height="3" fill="red"/>)";
};

TEST_F(Baker, BakesOnlyWhatChangedAndAlwaysTheSameBytes) {
    draw("parts/shapes.svg", square);
    const fs::path user = draw("user.svg", R"(<use href="parts/shapes.svg#eye-1"/>)");
    const fs::path plain = draw("plain.svg", square);
    const auto filesBaked = [&] { return bake({imageJob(user), imageJob(plain)}).filesBaked(); };
    EXPECT_EQ(filesBaked(), 6);
    EXPECT_EQ(filesBaked(), 0);

    const std::string before = readFile(asset("plain@2x.png"));
    fs::remove(asset("plain@2x.png"));
    // One lost file bakes its picture again at all three resolutions and leaves the other picture
    // alone.
    EXPECT_EQ(filesBaked(), 3);
    EXPECT_EQ(readFile(asset("plain@2x.png")), before);

    // Only the part changes, not user.svg, yet pixel (3, 3) has to turn from red to opaque blue.
    draw("parts/shapes.svg", R"(<rect id="eye-1" width="8" height="8" fill="blue"/>)");
    filesBaked();
    EXPECT_EQ(readImage(asset("user.png")).at(3, 3), 0xff0000ff);

    bake({imageJob(user)});
    EXPECT_FALSE(fs::exists(asset("plain.png")));
}

TEST_F(Baker, AChangeToTheBakersOwnCodeBakesEverythingAgainTheSoundsToo) {
    const fs::path code = folder / "synth.cpp";
    writeFile(code, "one way to ring");
    const fs::path plain = draw("plain.svg", square);
    const auto filesBaked = [&] {
        return bake({imageJob(plain), soundJob(gameSounds()[0])}, {code}).filesBaked();
    };
    // Three files for the picture and one for the sound.
    EXPECT_EQ(filesBaked(), 4);
    EXPECT_EQ(filesBaked(), 0);
    writeFile(code, "another way to ring");
    EXPECT_EQ(filesBaked(), 4);
    EXPECT_EQ(filesBaked(), 0);
}

TEST_F(Baker, PacksAFrameFromItsPlaceOnTheCanvasAndFollowsTheDescriptor) {
    // The blue square has no id and covers the red one, so red shows in the sheet only if the
    // frame's own element is drawn alone.
    const fs::path drawing = draw("newt.svg", square + R"(<rect width="8" height="8" fill="blue"/>)");
    for (const int x : {10, 20}) {
        bake({creatureJob(drawing, art::creatureSheet({8, 8}, {{"Eye 1", {1.0 * x, 5, 4, 3}, {1, 2}}}))});
        const Bitmap sheet = readImage(asset("newt.png"));
        // The frame shows the canvas from (1, 2) on. Sheet pixel (x, 5) is canvas (1, 2), left of
        // the red square; (x + 1, 5) is (2, 2) and (x + 3, 7) is (4, 4), two opposite corners of
        // the square.
        EXPECT_EQ(sheet.alpha(x, 5), 0U);
        EXPECT_EQ(sheet.at(x + 1, 5), 0xffff0000);
        EXPECT_EQ(sheet.at(x + 3, 7), 0xffff0000);
    }
}

TEST_F(Baker, NamesEachBrokenSourceAndStillBakesTheRest) {
    const auto creature = [&](const std::string& name, engine::Size canvas, art::CreatureFrame frame) {
        return creatureJob(draw(name, square), art::creatureSheet(canvas, {frame}));
    };
    draw("parts/shapes.svg", square);
    // A part's links are looked up in the drawing that uses it.
    draw("parts/leaf.svg", R"(<g id="leaf"><use href="#vein"/></g>)");
    // Each job comes with a part of its complaint. The frame of spilt.svg covers canvas columns 2
    // and 3 while the ink reaches column 4, and parts/sound.svg would make the same sound.png as
    // sound.svg.
    const std::pair<Job, std::string> cases[]{
        {imageJob(draw("garbled.svg", "<g>")), "XML"},
        {imageJob(draw("dangling.svg", R"(<use href="#fern"/>)")), "no #fern"},
        {imageJob(draw("partless.svg", R"(<use href="parts/shapes.svg#fern"/>)")),
         "no parts/shapes.svg#fern"},
        {imageJob(draw("ungraded.svg", R"svg(<rect width="8" height="8" fill="url(#sky)"/>)svg")), "no #sky"},
        {imageJob(draw("veinless.svg", R"(<use href="parts/leaf.svg#leaf"/>)")), "no #vein"},
        {imageJob(draw("holed.svg", square, R"(data-format="jpg")")), "opaque"},
        {creature("spilt.svg", {8, 8}, {"eye 1", {0, 0, 2, 3}, {2, 2}}), "eye-1 has ink outside"},
        {creature("tailless.svg", {8, 8}, {"tail 1", {0, 0, 3, 3}, {2, 2}}), "no #tail-1"},
        {creature("shrunk.svg", {9, 8}, {"eye 1", {0, 0, 3, 3}, {2, 2}}), "canvas"},
        {imageJob(draw("parts/sound.svg", square)), "another source"},
    };
    for (const auto& [job, complaint] : cases) {
        const Oven oven = bake({imageJob(draw("sound.svg", square)), job});
        ASSERT_EQ(oven.failures().size(), 1U) << job.subject;
        const std::string& failure = oven.failures().front();
        // The failure begins with the job's last input, so the drawing has to stand at the end of
        // that list.
        EXPECT_TRUE(failure.starts_with(job.inputs.back().string())) << failure;
        EXPECT_NE(failure.find(complaint), std::string::npos) << failure;
        EXPECT_TRUE(fs::exists(asset("sound.png")));
    }
}

} // namespace
} // namespace coralwend::bake
