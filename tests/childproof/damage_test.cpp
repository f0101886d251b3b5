/*
 * Checks that a puzzle can be played to its end and left for the title when the saved files are
 * garbled or cannot be written, and that a missing or cut picture ends in an error report instead.
 * The first two tests share expectToPlay, which plays on a given documents folder. The last one
 * builds a damaged set of assets, waits for the alert, answers it, and reads the exit status and
 * message.
 */
#include "drive/temporaryfolder.h"
#include "host/environment.h"
#include "support/device.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <fstream>

namespace coralwend::tests {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void expectToPlay(const fs::path& documents) {
    Player player{{.pixels = engine::contentArea.size(), .data = documents}};
    player.open(1);
    player.solve();
    EXPECT_THAT(player.takeSounds(), testing::Contains("applause.wav"));
    player.back();
    player.frames(2 * Device::fadeFrames);
    EXPECT_EQ(player.scene(), "title");
    EXPECT_FALSE(player.alert());
}

TEST(Damage, TheGamePlaysWhateverItsDocumentsHold) {
    const struct {
        const char* name;
        std::string text;
        // The final length: 100 pads the garbled text with zero bytes, and 1 << 36 makes a file of
        // 64 GiB.
        std::uintmax_t size;
    } cases[] = {{"empty", "", 0}, {"garbled", "{\"\xff\xfe[3", 100}, {"huge", "3", std::uintmax_t{1} << 36}};
    for (const auto& [name, text, size] : cases) {
        SCOPED_TRACE(name);
        const drive::TemporaryFolder documents;
        for (const char* file : {"settings.json", "rating.data"}) {
            // The temporary stream closes at the end of this statement, so the text is written
            // before the resize.
            std::ofstream{documents.path() / file} << text;
            fs::resize_file(documents.path() / file, size); // A hole: it takes no room on the disk.
        }
        expectToPlay(documents.path());
    }
}

// Permissions would not stop a test that runs as root.
TEST(Damage, TheGamePlaysWhereNothingCanBeSaved) {
    const drive::TemporaryFolder home;
    // No user, not even root, can create a folder below a regular file.
    std::ofstream{home.path() / "file"} << "in the way";
    expectToPlay(home.path() / "file/documents");
    expectToPlay("/proc"); // It exists, but takes no new file.
}

/// The game's assets, with one file left out or cut short.
class DamagedAssets : public drive::TemporaryFolder {
public:
    // An empty bytesLeft leaves the file out, while 0 keeps it as a file with no content.
    DamagedAssets(const std::string& file, std::optional<std::uintmax_t> bytesLeft) {
        for (const fs::path& asset : fs::directory_iterator{host::assetsFolder()})
            if (asset.filename() != file)
                fs::create_symlink(asset, path() / asset.filename());
        if (bytesLeft) {
            // A copy and not a link, since resizing follows a link and would cut the real asset.
            fs::copy_file(host::assetsFolder() / file, path() / file);
            fs::resize_file(path() / file, *bytesLeft);
        }
    }
};

TEST(Damage, AMissingOrBrokenPictureGivesTheSceneManagersReport) {
    const struct {
        const char* file;
        std::optional<std::uintmax_t> bytesLeft;
        const char* scene;
    } cases[] = {{"titlepage.jpg", {}, "'title'"},    {"title.png", 200, "'title'"},
                 {"puzzle1.jpg", {}, "'puzzle1'"},    {"puzzle1@2x.jpg", 0, "'puzzle1'"},
                 {"9p5@2x.png", {}, "'puzzle1'"},     {"back.jpg", 50, "'puzzle1'"},
                 {"backbutton.png", 200, "'puzzle1'"}};
    for (const auto& [file, bytesLeft, scene] : cases) {
        SCOPED_TRACE(file);
        // Declared before the player, so that the folder outlives the game that reads it.
        const DamagedAssets assets{file, bytesLeft};
        Player player{{.pixels = engine::contentArea.size(), .assets = assets.path()}};
        player.frames(Device::splashFrames + Device::fadeFrames);
        // A broken title has already reported by now; the other cases must enter the first puzzle
        // to meet their picture.
        if (!player.alert())
            player.tap(player.find("puz1.jpg").position);
        // Whatever the half-built scene had started goes on behind the report.
        player.frames(10 * engine::framesPerSecond);

        ASSERT_TRUE(player.alert());
        EXPECT_EQ(player.alert()->title, "Scenewright Class - ERROR");
        EXPECT_THAT(player.alert()->message, HasSubstr(scene));
        player.answer(1);
        ASSERT_FALSE(player.running());
        EXPECT_EQ(player.engine().exit()->status, 1);
        EXPECT_THAT(player.engine().exit()->message, HasSubstr(file));
    }
}

} // namespace
} // namespace coralwend::tests
