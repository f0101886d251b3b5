// The game as a family runs it: its own program, in an X window, worked with a pointer. The test sees nothing
// of its insides and goes by ear, so it repeats each step until it hears the answer, however slow the
// machine.

#include "art/piecelayout.h"
#include "support/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

namespace coralwend::tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::Point;
using Samples = std::vector<std::int16_t>;
using Words = std::vector<std::string>;

constexpr auto patience = 120s;
constexpr int pixelsPerUnit = 2;
constexpr Point firstPuzzle{100, 161};
constexpr std::array<Point, 9> traySlots{
    {{24, 32}, {64, 32}, {22, 82}, {62, 82}, {22, 128}, {60, 128}, {22, 178}, {62, 178}, {22, 228}}};

/// The first channel of a file of 16-bit samples.
Samples readSamples(const fs::path& file, std::size_t channels) {
    Samples samples(fs::exists(file) ? fs::file_size(file) / sizeof(std::int16_t) : 0);
    std::ifstream{file, std::ios::binary}.read(reinterpret_cast<char*>(samples.data()),
                                               std::ssize(samples) * std::streamsize{sizeof(std::int16_t)});
    for (std::size_t i = 0; i < samples.size() / channels; ++i)
        samples[i] = samples[i * channels];
    samples.resize(samples.size() / channels);
    return samples;
}

/// Looks for several loud moments of the sound, since other sounds may be mixed over some of them.
bool contains(const Samples& recording, const Samples& sound) {
    constexpr int moments = 8;
    constexpr int momentLength = 64;
    constexpr int audible = 500;
    constexpr int rounding = 2;
    const auto alike = [](int a, int b) { return a - b <= rounding && b - a <= rounding; };

    const auto stretch = std::ssize(sound) / moments;
    for (auto from = sound.begin(); sound.end() - from >= stretch && stretch > momentLength;
         from += stretch) {
        const auto peak = std::max_element(from, from + stretch - momentLength);
        if (*peak > audible && std::search(recording.begin(), recording.end(), peak, peak + momentLength,
                                           alike) != recording.end())
            return true;
    }
    return false;
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(home_);
        ASSERT_NO_FATAL_FAILURE(startDisplay());
        // The graphics driver keeps memory to the end, which is no leak of the game's.
        game_.emplace(Words{"env", display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
                            "SDL_DISKAUDIOFILE=" + recording_.string(), "XDG_DATA_HOME=" + home_.string(),
                            "ASAN_OPTIONS=detect_leaks=0", CORALWEND_PROGRAM});
    }

    void TearDown() override {
        if (game_) {
            EXPECT_EQ(game_->stop(), 0) << "the game did not end cleanly";
        }
        fs::remove_all(home_);
    }

    void moveTo(Point point) {
        gesture_.insert(gesture_.end(), {"mousemove", std::to_string(std::lround(point.x * pixelsPerUnit)),
                                         std::to_string(std::lround(point.y * pixelsPerUnit))});
    }

    void drag(Point from, Point to, const std::string& holdSeconds = "0") {
        moveTo(from);
        gesture_.insert(gesture_.end(), {"mousedown", "1", "sleep", holdSeconds});
        moveTo(to);
        gesture_.insert(gesture_.end(), {"mouseup", "1"});
    }

    /// Makes the drags so far, over and over, until that sound has reached the audio output.
    testing::AssertionResult repeatUntilHeard(const std::string& name) {
        const Samples sound = readSamples(fs::path{CORALWEND_ASSETS} / name, 1);
        Words command{"env", display_, "xdotool"};
        command.insert(command.end(), gesture_.begin(), gesture_.end());
        gesture_.clear();

        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (game_->running() && std::chrono::steady_clock::now() < deadline) {
            if (Process{command}.wait() != 0)
                return testing::AssertionFailure() << "xdotool failed";
            std::this_thread::sleep_for(1s); // A piece that missed glides back to the tray.
            if (contains(readSamples(recording_, 2), sound))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << name << " was never heard";
    }

private:
    /// A screen that the window just fills, under whichever display number is free.
    void startDisplay() {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        server_.emplace(Words{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "960x640x24",
                              "-nolisten", "tcp", "-noreset"});
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            display_ += digit;
        close(ends[0]);
        ASSERT_FALSE(display_.ends_with(':')) << "Xvfb did not start";
    }

    const fs::path home_ = fs::temp_directory_path() / ("coralwend-window-" + std::to_string(getpid()));
    const fs::path recording_ = home_ / "audio.raw";
    std::string display_ = "DISPLAY=:";
    Words gesture_;
    std::optional<Process> server_;
    std::optional<Process> game_;
};

TEST_F(RealWindow, APuzzleIsPlayedToItsApplause) {
    // Neither touch does anything on the splash, and each acts on only one of the other two screens.
    drag(firstPuzzle, firstPuzzle);
    drag(traySlots.front(), traySlots.front(), "0.3");
    ASSERT_TRUE(repeatUntilHeard("boing2.wav"));

    // The deal is random, so each piece is tried at every home in turn, caught again before it glides away.
    for (Point from : traySlots) {
        for (const art::PieceGeometry& piece : art::layoutFor(9).pieces) {
            drag(from, piece.piecehome);
            from = piece.piecehome;
        }
    }
    EXPECT_TRUE(repeatUntilHeard("applause.wav"));
}

} // namespace
} // namespace coralwend::tests
