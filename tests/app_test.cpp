/*
 * Runs the game on a simulated device, frame by frame, and checks what a player meets from the
 * launch onwards. Tests of the running game let frames pass, then read the alerts, sounds, links
 * or stored documents that result. Launching the same Device again keeps its documents, and the
 * tests that count launches depend on this. Language choice and text layout are checked by direct
 * calls, without a launch.
 */
#include "app/language.h"
#include "app/textutil.h"
#include "app/translations.h"
#include "host/environment.h"
#include "support/device.h"
#include "support/fakeplatform.h"

#include <gtest/gtest.h>

#include <fstream>

namespace coralwend::app {
namespace {

using tests::Device;
using Strings = std::vector<std::string>;

const engine::Values defaults{{"starcount", 0.0},   {"puzzleplace", 100.0},  {"pickedad", 1.0},
                              {"adsactive3", true}, {"numberofpieces", 9.0}, {"backhelp", true},
                              {"outline", true},    {"margin", 40.0}};

TEST(Launch, TheSplashBlinksTwiceAndHandsOverToTheTitle) {
    Device device;
    device.launch();
    std::vector<int> framesWithEyesShut;
    // Stops one frame short of splashFrames; the single frame after the loop takes the splash
    // away.
    for (int frame = 1; frame < Device::splashFrames; ++frame) {
        device->frames(1);
        const bool shut = device.alphaOf("splasheyesclosed.png") > 0;
        if (shut)
            framesWithEyesShut.push_back(frame);
        // The face is invisible up to frame 15 and full from frame 60 on; at frame 30 its alpha is
        // 15 / 45, a third.
        const double face = std::clamp((frame - 15) / 45.0, 0.0, 1.0);
        ASSERT_NEAR(device.alphaOf("splashmouth.png"), face, 0.001) << frame;
        ASSERT_NEAR(device.alphaOf("splasheyes.png"), shut ? 0 : face, 0.001) << frame;
    }
    // The first blink lasts three frames and the second five.
    EXPECT_EQ(framesWithEyesShut, (std::vector{81, 82, 83, 93, 94, 95, 96, 97}));
    EXPECT_EQ(device->takeSounds(), Strings(2, "splashblink.wav"));
    EXPECT_EQ(device.alphaOf("splashscreen.jpg"), 1);

    device->frames(1);
    EXPECT_EQ(device.alphaOf("splashscreen.jpg"), 0);
    EXPECT_EQ(device.alphaOf("titlepage.jpg"), 0);
    device->frames(Device::fadeFrames);
    EXPECT_EQ(device.alphaOf("titlepage.jpg"), 1);
    EXPECT_EQ(device->scene(), "title");
}

TEST(Launch, ABrokenSplashPictureIsReportedAndTheGameGoesNoFurther) {
    namespace fs = std::filesystem;
    // Missing, or cut short. The driver's screen takes the @2x pictures.
    const std::pair<const char*, std::uintmax_t> cases[] = {{"splashscreen@2x.jpg", 0},
                                                            {"splasheyes@2x.png", 100}};
    for (const auto& [file, bytesLeft] : cases) {
        SCOPED_TRACE(file);
        const drive::TemporaryFolder assets;
        for (const fs::path& asset : fs::directory_iterator{host::assetsFolder()})
            if (asset.filename() != file)
                fs::create_symlink(asset, assets.path() / asset.filename());
        // A real copy is cut short, because resizing through a link would shorten the real asset.
        // With bytesLeft at 0 the file is simply absent.
        if (bytesLeft > 0) {
            fs::copy_file(host::assetsFolder() / file, assets.path() / file);
            fs::resize_file(assets.path() / file, bytesLeft);
        }

        drive::Session game{{.assets = assets.path()}};
        game.frames(Device::splashFrames + Device::fadeFrames);
        ASSERT_TRUE(game.alert());
        EXPECT_EQ(game.alert()->title, "Scenewright Class - ERROR");
        EXPECT_TRUE(game.alert()->message.starts_with("Scenewright ERROR: Failed to show the splash screen"));
        EXPECT_EQ(game.alert()->buttons, Strings{"OK"});
        EXPECT_EQ(game.scene(), "main");

        game.answer(1);
        ASSERT_FALSE(game.running());
        EXPECT_EQ(game.engine().exit()->status, 1);
        EXPECT_NE(game.engine().exit()->message.find(file), std::string::npos);
    }
}

// The first launch saves pickedad as 1 and each later one adds 1, until it stays at 5.
TEST(Launch, WritesTheDefaultsAndCountsUpToFiveLaunches) {
    Device device;
    device.launch();
    EXPECT_EQ(device.saved(), defaults);
    for (const double count : {2, 3, 4, 5, 5}) {
        device.launch();
        EXPECT_EQ(device.saved()["pickedad"], engine::Value{count});
    }
}

TEST(Launch, ADamagedSettingGetsItsDefaultAndTheOthersAreKept) {
    // pickedad already stands at its ceiling of 5, since a lower count would rise at the launch
    // and upset the comparison.
    const engine::Values chosen{{"starcount", 7.0},    {"puzzleplace", 100.0},   {"pickedad", 5.0},
                                {"adsactive3", false}, {"numberofpieces", 20.0}, {"backhelp", false},
                                {"outline", false},    {"margin", 12.5}};
    const std::pair<std::string, engine::Value> cases[] = {
        {"numberofpieces", 10.0}, {"numberofpieces", 12.5}, {"numberofpieces", std::string{"12"}},
        {"backhelp", 0.0},        {"outline", 0.0},         {"adsactive3", std::string{"false"}},
        {"margin", 0.0},          {"margin", true},         {"starcount", -1.0},
        {"pickedad", 2.5},        {"puzzleplace", -815.0},
    };
    Device device;
    device.launch();
    for (const auto& [key, value] : cases) {
        engine::Values box = chosen;
        box[key] = value;
        device.documents().writeBox("settings", box);
        device.launch();
        // Only the spoilt key may change. A pickedad of 2.5 comes back as 1, not 2: a replaced
        // count is not raised in the same launch.
        box[key] = defaults.at(key);
        EXPECT_EQ(device.saved(), box) << key;
    }

    // Without the closing brace the files are not valid JSON, so nothing in them is kept, not even
    // the 2.
    for (const auto& file : std::filesystem::directory_iterator{device.options.data})
        std::ofstream{file.path()} << "{\"numberofpieces\": 2";
    device.launch();
    EXPECT_EQ(device.saved(), defaults);
}

// On Android the region settles the Chinese script, so zh_CN gives zh-Hans. On iOS the script has
// to stand in the identifier, and zh_CN alone falls back to English. Both kinds of Portuguese
// share one code.
TEST(Language, FollowsTheLocale) {
    const struct {
        const char *platform, *language, *identifier, *chosen;
    } cases[] = {
        {"Android", "zh", "zh_CN", "zh-Hans"},
        {"Android", "zh", "zh_TW", "zh-Hant"},
        {"Android", "zh", "zh_HK", "en"},
        {"iOS", "zh", "zh_CN", "en"},
        {"iOS", "zh", "zh-Hans_CN", "zh-Hans"},
        {"iOS", "zh", "zh-Hant_HK", "zh-Hant"},
        {"iOS", "zh", "zh", "en"},
        {"iOS", "pt-BR", "pt_BR", "pt"},
        {"iOS", "pt-PT", "pt_PT", "pt"},
        {"Linux", "nb", "nb_NO", "nb"},
        {"Linux", "no", "no_NO", "en"},
        {"Linux", "", "", "en"},
    };
    for (const auto& [platform, language, identifier, chosen] : cases)
        EXPECT_EQ(chooseLanguage({platform, "", language, identifier}), chosen)
            << platform << ' ' << identifier;
}

// A lookup that fails gives an empty string instead of the English text, so a gap in the table
// shows up here.
TEST(Language, EveryTextIsThereInEveryCodeAndNoneStandsInForAnother) {
    for (const Translations& entry : translations()) {
        for (const std::string_view code : languages)
            EXPECT_NE(translation(entry.key, code), "") << entry.key << ' ' << code;
        EXPECT_NE(translation(entry.key, "pt-PT"), "") << entry.key;
    }
    EXPECT_EQ(translation("Save", "pl"), "");
    EXPECT_EQ(translation("save", "en"), "");
}

// Size 12 without spacing gives a pitch of 12, and size 20 with spacing 4 a pitch of 14. Of two or
// four lines, the lower middle one stands at 0; of three, the middle one stands a quarter of the
// size above it, at -3 or -5.
TEST(TextUtil, LinesStandAtTheirPitchJustAboveTheMiddle) {
    const struct {
        double size;
        std::optional<double> spacing;
        std::vector<double> ys;
    } cases[] = {{12, {}, {0}},
                 {12, {}, {-12, 0}},
                 {12, {}, {-15, -3, 9}},
                 {12, {}, {-24, -12, 0, 12}},
                 {20, 4, {-19, -5, 9}}};
    tests::FakePlatform platform;
    for (const bool embossed : {false, true})
        for (const auto& [size, spacing, expected] : cases) {
            const engine::Object group = textutil::newCenteredMultilineText(
                platform.engine.stage, Strings(expected.size(), "line"), "", size, spacing, embossed);
            // Comparing the whole list also checks that loopGroup() visits each line once,
            // embossed or not.
            std::vector<double> ys;
            textutil::loopGroup(group, [&](engine::Object line) { ys.push_back(line->position.y); });
            EXPECT_EQ(ys, expected);
        }
}

TEST(BackKey, OnTheTitleItOffersToLeave) {
    Device device;
    device.launchToTitle();
    // Answers count the buttons from 1, and 0 presses none. After 0 and NO the game has to go on,
    // which the next round checks first.
    for (const int answer : {0, 1, 2}) {
        ASSERT_TRUE(device->running());
        device->back();
        ASSERT_TRUE(device->alert());
        EXPECT_EQ(device->alert()->buttons, (Strings{"NO", "YES"}));
        device->answer(answer);
    }
    EXPECT_FALSE(device->running());
}

TEST(BackKey, TheTitleCountsAsShownDuringBothOfItsFades) {
    Device device;
    device.launchToTitle();
    for (const auto phase : {engine::Phase::began, engine::Phase::ended})
        device->touch(phase, {100, 161});
    device->frames(20);
    device->back();
    ASSERT_TRUE(device->alert());
    device->answer(1);

    device->frames(20);
    device->back();
    EXPECT_FALSE(device->alert());
    device->frames(20);
    // The alert has to come while scene() reads puzzle1, so the scene's name alone cannot decide
    // whether the title counts as shown.
    ASSERT_EQ(device->scene(), "puzzle1");
    device->back();
    EXPECT_TRUE(device->alert());
}

TEST(BackKey, ElsewhereItRaisesTheFlagFor350msFromTheFirstPress) {
    Device device;
    const bool& switchscene = device.launch().game().globals().switchscene;
    // False means that the game has not used the key. Releasing back or pressing another key does
    // not count.
    EXPECT_FALSE(device->engine().key({engine::Key::back, engine::KeyPhase::up}));
    EXPECT_FALSE(device->engine().key({engine::Key::other, engine::KeyPhase::down}));
    EXPECT_FALSE(switchscene);

    EXPECT_TRUE(device->engine().key({engine::Key::back, engine::KeyPhase::down}));
    device->frames(2);
    device->back();
    // Ten frames after the first press the flag is still up, and the eleventh clears it. Had the
    // second press restarted the time, the flag would have lasted two frames longer.
    device->frames(8);
    EXPECT_TRUE(switchscene);
    device->frames(1);
    EXPECT_FALSE(switchscene);
    EXPECT_FALSE(device->alert());
}

TEST(BackKey, AnAppleBuildLeavesItAlone) {
    Device device{Store::apple};
    EXPECT_FALSE(device.launchToTitle().engine().key({engine::Key::back, engine::KeyPhase::down}));
}

// Keeps an absent file apart from an empty one, which is a state of its own in these tests.
std::string ratingState(Device& device) {
    return device.documents().read("rating.data").value_or("missing");
}

// The state is written after launch() and before the splash frames run, because the prompt goes by
// what the file holds later in the launch.
void launchWithRatingState(Device& device, const std::string& state) {
    device.launch();
    device.documents().write("rating.data", state);
    device->frames(Device::splashFrames);
}

TEST(Rating, AsksOnEveryFourthLaunchWhileTheAnswerIsLater) {
    Device device;
    device.options.locale = "de_DE";
    // The second cycle shows that the answer Later restarts the count: the launch after it stores
    // 1 again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const char* state : {"1", "2", "3"}) {
            EXPECT_FALSE(device.launchToTitle().alert());
            EXPECT_EQ(ratingState(device), state);
        }
        ASSERT_TRUE(device.launchToTitle().alert());
        EXPECT_EQ(device->alert()->buttons, (Strings{"App bewerten", "Später erinnern", "Nein, danke"}));
        device->answer(2);
    }
}

TEST(Rating, OnlyRatingOrDecliningEndsThePrompting) {
    // Closing the prompt without a button leaves 3, the state that prompts at the next launch.
    // Rating and declining both store 10, but only rating opens a link.
    const struct {
        int answer;
        const char* state;
        Strings links;
    } cases[] = {{0, "3", {}}, {1, "10", {"market://details?id=com.example.coralwend"}}, {3, "10", {}}};
    for (const auto& [answer, state, links] : cases) {
        Device device;
        launchWithRatingState(device, "3");
        device->answer(answer);
        EXPECT_EQ(ratingState(device), state);
        EXPECT_EQ(device->takeLinks(), links);
    }
}

TEST(Rating, AnyOtherStateOrABuildWithoutAStoreIsLeftAlone) {
    // The state has to match exactly, so a 3 followed by a line end does not prompt. A build for
    // another store ignores even a plain 3.
    const std::pair<Store, const char*> cases[] = {{Store::google, "10"},
                                                   {Store::google, ""},
                                                   {Store::google, "3\n"},
                                                   {Store::other, "3"},
                                                   {Store::other, "0"}};
    for (const auto& [store, state] : cases) {
        Device device{store};
        launchWithRatingState(device, state);
        EXPECT_FALSE(device->alert());
        EXPECT_EQ(ratingState(device), state);
    }
}

// The popup needs iOS 10.3 or later. Versions compare by number, since as text 9.3.5 would come
// after 10.3. A lone 12 is enough, and an empty version counts as too old.
TEST(Rating, ARecentIosShowsItsOwnPopup) {
    const struct {
        const char *platform, *version;
        bool popup;
    } cases[] = {{"iOS", "10.3.1", true}, {"iOS", "12", true}, {"iOS", "10.2.1", false},
                 {"iOS", "9.3.5", false}, {"iOS", "", false},  {"Android", "11.2", false}};
    for (const auto& [platform, version, popup] : cases) {
        SCOPED_TRACE(version);
        Device device{Store::apple};
        device.options.platformName = platform;
        device.options.platformVersion = version;
        launchWithRatingState(device, "3");
        EXPECT_EQ(device->takePopups().size(), popup ? 1U : 0U);
        // Exactly one of the two appears. The popup stores 10 at once, while the alert leaves 3
        // until it is answered.
        EXPECT_EQ(device->alert() == nullptr, popup);
        EXPECT_EQ(ratingState(device), popup ? "10" : "3");
    }
}

} // namespace
} // namespace coralwend::app
