// The game as a child meets it: a real window on an X server, a real pointer, and SDL's audio output.

#include "process.h"

#include "drive/session.h"
#include "host/audio.h"
#include "host/documents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace coralwend::tests {
namespace {

using engine::Point;
namespace fs = std::filesystem;

/// On the title menu this is the first puzzle's picture; on a board it is nothing.
constexpr Point firstPuzzle{150, 160};

std::vector<Point> traySlots() {
    drive::Session game;
    game.frames(200);
    game.touch(engine::Phase::began, firstPuzzle);
    game.touch(engine::Phase::ended, firstPuzzle);
    game.frames(60);
    std::vector<Point> slots;
    for (const engine::Appearance& object : game.objects())
        if (!object.mask.empty())
            slots.push_back(object.position);
    return slots;
}

/// Short stretches of a sound, as they reach the output when nothing else is playing.
std::vector<std::string> stretchesOf(const std::string& file) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const host::Audio mixer{CORALWEND_ASSETS};
    const host::Owned<Mix_Chunk, Mix_FreeChunk> sound{
        Mix_LoadWAV((fs::path{CORALWEND_ASSETS} / file).c_str())};
    std::vector<std::string> stretches;
    constexpr Uint32 length = 256;
    for (Uint32 at = 0; sound && at + length <= sound->alen; at += 32 * length) {
        const std::string stretch{sound->abuf + at, sound->abuf + at + length};
        if (std::ranges::count(stretch, '\0') < length / 4) // Silence would be found anywhere.
            stretches.push_back(stretch);
    }
    return stretches;
}

void drag(const std::string& display, Point from, Point to) {
    const auto moveTo = [](Point point) {
        const Point pixel = engine::Screen{}.toPixels(point);
        return "mousemove " + std::to_string(std::lround(pixel.x)) + " " +
               std::to_string(std::lround(pixel.y));
    };
    Process pointer{{display, "xdotool", "-"},
                    moveTo(from) + " mousedown 1 sleep 0.1 " + moveTo(to) + " sleep 0.1 mouseup 1\n"};
    EXPECT_EQ(pointer.wait(), 0) << pointer.errors();
}

TEST(RealWindow, APuzzleIsPlayedToItsApplause) {
    const std::vector<Point> slots = traySlots();
    const std::vector<std::string> applause = stretchesOf("applause.wav");
    ASSERT_EQ(slots.size(), 9U);
    ASSERT_FALSE(applause.empty());

    const drive::TemporaryFolder scratch;
    const std::string folder = scratch.path();
    // The deal is random and cannot be seen from here, so the settings let a piece snap home from anywhere.
    host::Documents{folder + "/coralwend"}.writeBox("settings", {{"margin", 1000.0}});

    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "960x640x24", "-noreset", "-fbdir", folder}};
    ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n') || !server.running(); }));
    ASSERT_TRUE(server.running()) << server.errors();
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
    Process game{{"-u", "SDL_VIDEODRIVER", display, "XDG_DATA_HOME=" + folder, "SDL_AUDIODRIVER=disk",
                  "SDL_DISKAUDIOFILE=" + folder + "/sound", CORALWEND_PROGRAM}};

    // Each of these gestures is harmless on the wrong screen, so the round is simply repeated: nothing
    // depends on how fast the machine is.
    EXPECT_TRUE(eventually([&] {
        drag(display, firstPuzzle, firstPuzzle);
        for (const Point slot : slots)
            drag(display, slot, engine::contentArea.centre());
        const std::string sound = contents(folder + "/sound");
        const auto heard = [&](const std::string& stretch) { return sound.find(stretch) != sound.npos; };
        return std::ranges::any_of(applause, heard) || !game.running() || HasFailure();
    })) << "no applause";
    ASSERT_TRUE(game.running()) << game.errors();

    const std::string screen = contents(folder + "/Xvfb_screen0");
    EXPECT_LT(std::ranges::count(screen, '\0'), std::ssize(screen) / 2) << "the window is black";
    EXPECT_EQ(game.stop(), 0) << game.errors();
}

} // namespace
} // namespace coralwend::tests
