// How light the game is. Each figure stands beside its floor: the least that the same work takes with SDL
// alone.

#include "bench/process.h"
#include "bench/rig.h"
#include "scenes/puzzles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace coralwend::bench {
namespace {

using namespace std::chrono_literals;
using engine::Size;
using Samples = std::vector<double>;
using Texture = host::Owned<SDL_Texture, SDL_DestroyTexture>;

// Measures launch time, memory, idling, frame cost and scene building, and prints a row for each
// target with the game's figure, its floor and the limit. Launch and idling watch the shipped game
// as a separate Process; the others play it inside a Rig, the memory tour in a child run of this
// same program. Repeated timings are reduced to a median, so one slow round does not decide a row.
// A missed target does not stop the run, but an exception does.
constexpr Size smallScreen{960, 640};
constexpr Size largeScreen{1920, 1280};
/// Game and floor take turns this often, so that other work on the machine slows both alike.
constexpr int rounds = 15;

// Sorts its own copy and takes the upper middle: index 7 of 15 samples, index 30 of 60. With no
// samples, at() throws.
double median(Samples samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double millisecondsFor(const auto& work) {
    const auto start = Clock::now();
    work();
    return Milliseconds{Clock::now() - start}.count();
}

// Drops the fraction, so 960.0 becomes "960"; std::to_string on the double itself would give
// "960.000000".
std::string whole(double number) {
    return std::to_string(static_cast<int>(number));
}

void printRow(const std::string& what, const char* unit, double game, std::optional<double> floor,
              const char* bound, double limit, bool met) {
    std::printf("%-46s %9.3f ", what.c_str(), game);
    floor ? std::printf("%9.3f", *floor) : std::printf("%9s", "-");
    std::printf("  %2s %8.3f %-8s %s\n", bound, limit, unit, met ? "met" : "MISSED");
    // Rows are minutes apart at times, and output to a pipe or file is buffered, so each row is
    // pushed out once it is known.
    std::fflush(stdout);
}

// Equality counts as met, which is what lets a limit of 0 be reached by a count of 0.
void reportAtMost(double limit, const std::string& what, const char* unit, double game,
                  std::optional<double> floor = {}) {
    printRow(what, unit, game, floor, "<=", limit, game <= limit);
}

Process bareWindow(Size size) {
    const char* picture = size == smallScreen ? "splashscreen@2x.jpg" : "splashscreen@4x.jpg";
    return Process{
        {CORALWEND_BARE_WINDOW, whole(size.width), whole(size.height), host::assetsFolder() / picture}};
}

Process shippedGame() {
    return Process{{CORALWEND_PROGRAM, "--size", whole(smallScreen.width) + 'x' + whole(smallScreen.height)}};
}

// Each Process is a temporary that is killed at the end of its statement, so game and floor never
// run side by side. The limit follows the floor: a median of 200 ms there allows the game 250 ms.
void measureLaunch() {
    Samples game;
    Samples floor;
    for (int round = 0; round < rounds; ++round) {
        game.push_back(shippedGame().awaitPicture().count());
        floor.push_back(bareWindow(smallScreen).awaitPicture().count());
    }
    reportAtMost(1.25 * median(floor), "launch to first picture", "ms", median(game), median(floor));
}

// Rig::frames shows just the last frame of its run, so half-second runs give two pictures per
// second of game time: 20 for 10 seconds.
void runCelebration(Rig& rig, int seconds) {
    for (int i = 0; i < 2 * seconds; ++i)
        rig.frames(engine::framesPerSecond / 2);
}

/// Runs in a process of its own, whose peak is then the tour's alone.
void tour(Size size) {
    Rig rig{size};
    for (int puzzle = 1; puzzle <= std::ssize(scenes::allPuzzles()); ++puzzle) {
        rig.openPuzzle(puzzle);
        rig.solve();
        runCelebration(rig, 10);
        rig.backToTitle();
    }
    // This number is all that measureMemory reads from the child's output, so nothing else may be
    // printed before it.
    std::cout << peakMemory(getpid()) << '\n';
}

void measureMemory(const std::string& self, Size size, double allowance) {
    // Two arguments make the child's argc 3, which sends its main to the tour. The quotes keep a
    // path with spaces in one piece for the shell.
    const std::string command = '\'' + self + "' " + whole(size.width) + ' ' + whole(size.height);
    double game = 0;
    if (const std::unique_ptr<FILE, int (*)(FILE*)> output{popen(command.c_str(), "r"), pclose};
        !output || std::fscanf(output.get(), "%lf", &game) != 1)
        throw std::runtime_error("the tour failed");
    // Kept in a variable so that it is still running when its peak is read from /proc. The first
    // picture must be up by then, or the peak would miss the window and the texture.
    Process bare = bareWindow(size);
    bare.awaitPicture();
    const double floor = peakMemory(bare.id());
    reportAtMost(floor + allowance,
                 "peak memory of the tour at " + whole(size.width) + " x " + whole(size.height), "MiB", game,
                 floor);
}

struct Idling {
    int pictures;
    double percentOfCore;
};

// The first wait lets the program settle and drains the pictures of that time, so that only the
// second span is counted. Processor time is read on both sides of that span: 50 ms used in 5 s
// gives 1 percent. Several busy threads can pass 100.
Idling watchIdling(Process& process) {
    constexpr Milliseconds settling = 3s;
    constexpr Milliseconds span = 5s;
    process.picturesDuring(settling);
    const Milliseconds before = process.processorTime();
    const int pictures = process.picturesDuring(span);
    return {pictures, 100 * (process.processorTime() - before) / span};
}

void measureIdling() {
    Idling floor{};
    {
        // The inner scope kills the bare window before the game starts, so the two do not share
        // the processor while either is watched.
        Process bare = bareWindow(smallScreen);
        floor = watchIdling(bare);
    }
    Process game = shippedGame();
    // The search pattern is anchored to match the whole window title, and the action chained after
    // it applies to the window found. A failed search or action throws, since the figures that
    // follow would describe the wrong screen.
    const auto act = [](const std::string& action) {
        if (std::system(("xdotool search --name '^Coralwend$' " + action).c_str()) != 0)
            throw std::runtime_error("xdotool cannot " + action);
    };
    // Both limits are absolute, no pictures and 1 percent of a core; the floor is printed only for
    // comparison.
    const auto report = [&](const std::string& what) {
        const Idling idling = watchIdling(game);
        reportAtMost(0, what + ": drawn", "pictures", idling.pictures, floor.pictures);
        reportAtMost(1, what + ": processor", "% core", idling.percentOfCore, floor.percentOfCore);
    };
    // The title menu, unlike a board, is never still: its volcano smokes.
    constexpr auto splashAndFade = 7s;
    // Serves as a sleep that also empties the pipe; the count is dropped. It throws if the game
    // ends meanwhile.
    game.picturesDuring(splashAndFade);
    act("windowunmap");
    report("minimised title menu");
    act("windowmap --sync");
    game.picturesDuring(1s);
    act("mousemove --window %1 200 322 mousedown 1 sleep 0.1 mouseup 1"); // The first puzzle's thumbnail.
    report("board at rest");
}

Texture loadBare(SDL_Renderer* renderer, const std::string& file) {
    Texture texture{IMG_LoadTexture(renderer, (host::assetsFolder() / file).c_str())};
    if (!texture)
        throw host::sdlError("cannot load " + file);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// Drawing is queued; reading a pixel waits until it is done.
void finishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    // One pixel is enough to force the wait. The last argument of the read is the row length in
    // bytes, here that of a single pixel.
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// The rig's present draw list, worked out beforehand into nothing but SDL's calls.
class BareFrame {
public:
    // Copies the list as it stands now; later changes to the rig's list do not reach it. Textures
    // are loaded and corners converted here, so that draw() has nothing left to work out. A
    // texture id that NotingGraphics did not note makes files.at throw.
    explicit BareFrame(const Rig& rig) : renderer_(rig.window.renderer()) {
        const std::map<engine::TextureId, std::string> files{rig.graphics.loaded.begin(),
                                                             rig.graphics.loaded.end()};
        for (const engine::Quad& quad : rig.list) {
            // Indexing makes an empty entry on first sight, which is then filled, so a texture
            // shared by many quads is loaded once. The entry for `none` stays empty and passes a
            // null texture to SDL, which draws plain colour.
            Texture& texture = textures_[quad.texture];
            if (!texture && quad.texture != engine::TextureId::none)
                texture = loadBare(renderer_, files.at(quad.texture));
            // JPEG has no alpha channel, so at full alpha a quad covers what lies beneath and
            // blending can be left off. Additive quads keep their mode whatever the file.
            const bool opaque = texture && files.at(quad.texture).ends_with(".jpg") && quad.alpha >= 1;
            calls_.push_back({texture.get(),
                              quad.blend == engine::Blend::add ? SDL_BLENDMODE_ADD
                              : opaque                         ? SDL_BLENDMODE_NONE
                                                               : SDL_BLENDMODE_BLEND,
                              verticesOf(quad, rig.window.screen())});
        }
    }

    void draw() const {
        // Two triangles share the diagonal from corner 0 to corner 2, so four vertices serve for
        // six indices.
        static constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderClear(renderer_);
        for (const auto& [texture, blend, vertices] : calls_) {
            SDL_SetTextureBlendMode(texture, blend);
            if (SDL_RenderGeometry(renderer_, texture, vertices.data(), 4, triangles.data(), 6) != 0)
                throw host::sdlError("cannot draw");
        }
    }

private:
    struct Call {
        // Borrowed from textures_, which must therefore live as long as the calls.
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::array<SDL_Vertex, 4> vertices;
    };

    static std::array<SDL_Vertex, 4> verticesOf(const engine::Quad& quad, const engine::Screen& screen) {
        const auto floats = [](engine::Point p) {
            return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)};
        };
        // Clamps before scaling, because a value beyond a byte's range would not convert properly:
        // 1.5 gives 255, and 0.5 gives 127, as the fraction is dropped.
        const auto byte = [](double share) { return static_cast<Uint8>(std::clamp(share, 0.0, 1.0) * 255); };
        const SDL_Color color{byte(quad.color.red), byte(quad.color.green), byte(quad.color.blue),
                              byte(quad.alpha)};
        const engine::Rect& s = quad.source;
        // Runs round the source from its x, y corner in the order that pairs entry i with
        // quad.corners[i]; another order would twist or mirror the picture.
        const std::array<engine::Point, 4> from{
            {{s.x, s.y}, {s.right(), s.y}, {s.right(), s.bottom()}, {s.x, s.bottom()}}};
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {floats(screen.toPixels(quad.corners[i])), color, floats(from[i])};
        return vertices;
    }

    SDL_Renderer* renderer_;
    std::map<engine::TextureId, Texture> textures_;
    std::vector<Call> calls_;
};

void measureCelebration() {
    Rig rig{smallScreen};
    rig.openPuzzle(12);
    rig.solve();
    runCelebration(rig, 10);

    Samples logic;
    for (int frame = 0; frame < 10 * engine::framesPerSecond; ++frame) {
        // Outside the timed part, so that moving the clock is not charged to the logic.
        rig.awaitFrame();
        logic.push_back(millisecondsFor([&] {
            rig.engine.frame();
            rig.engine.stage.flatten(rig.list);
        }));
    }
    // The limit is 0.3 percent of one frame's time; at 60 frames a second, for example, that would
    // be 0.05 ms.
    reportAtMost(0.003 * Milliseconds{engine::frameTime(1)}.count(),
                 "logic and draw list, puzzle 12's celebration", "ms", median(logic));

    SDL_Renderer* renderer = rig.window.renderer();
    // Made after the logic loop, whose last flatten left the list that both sides now draw, and
    // before the timing, so that loading its textures is not counted.
    const BareFrame bare{rig};
    Samples game;
    Samples floor;
    for (int round = 0; round < 4 * rounds; ++round) {
        game.push_back(millisecondsFor([&] {
            rig.graphics.draw(renderer, rig.list);
            // Without this the timing would cover only the queuing of calls. Both sides pay for
            // the same one-pixel read.
            finishDrawing(renderer);
        }));
        floor.push_back(millisecondsFor([&] {
            bare.draw();
            finishDrawing(renderer);
        }));
    }
    reportAtMost(1.25 * median(floor), "drawing that frame, " + std::to_string(rig.list.size()) + " quads",
                 "ms", median(game), median(floor));
}

/// The host uploads a texture when it is first drawn. A speck of each brings all uploads into the timing.
void uploadLoadedTextures(Rig& rig) {
    engine::DrawList specks;
    for (const auto& [texture, file] : rig.graphics.loaded)
        specks.push_back({.texture = texture, .source = {}, .corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}});
    rig.graphics.draw(rig.window.renderer(), specks);
}

void measureBuilding() {
    Rig rig{largeScreen};
    Samples game;
    Samples floor;
    Samples fade;
    for (int round = 0; round < rounds; ++round) {
        // Leaves only this round's files in the list, which decides both what is uploaded and what
        // the floor loads.
        rig.graphics.loaded.clear();
        game.push_back(millisecondsFor([&] { rig.game.globals().changeScene("puzzle12"); }));
        // Taken before the uploads, so the time they use counts towards the length of the fade.
        const engine::Time built = rig.system.now();
        // Added to the sample just pushed: building and uploading make one figure, as loadBare
        // does both for the floor.
        game.back() += millisecondsFor([&] { uploadLoadedTextures(rig); });
        // Undrawn, or the length of a frame on this machine would be added to the fade's.
        while (rig.game.globals().scenes.isChangingScene()) {
            rig.awaitFrame();
            rig.engine.frame();
        }
        fade.push_back(Milliseconds{rig.system.now() - built}.count());
        rig.frames(1);

        // Declared outside the timed work, so freeing the textures is not timed. They go at the
        // end of the round, and the next one loads them afresh.
        std::vector<Texture> textures;
        floor.push_back(millisecondsFor([&] {
            for (const auto& [texture, file] : rig.graphics.loaded)
                textures.push_back(loadBare(rig.window.renderer(), file));
        }));
        rig.backToTitle();
    }
    reportAtMost(1.5 * median(floor), "building puzzle 12 at 4x with 24 pieces", "ms", median(game),
                 median(floor));
    constexpr double fullFade = 1000;
    // The minimum, not the median: a single fade cut short is enough to miss this target. It is a
    // lower bound, hence printRow directly instead of reportAtMost.
    const double shortest = std::ranges::min(fade);
    printRow("the shortest cross-fade after that", "ms", shortest, {}, ">=", fullFade, shortest >= fullFade);
}

} // namespace
} // namespace coralwend::bench

int main(int argc, char** argv) try {
    using namespace coralwend::bench;
    // The child run started by measureMemory, which passes a width and a height. Returning here
    // keeps it from measuring anything itself.
    if (argc == 3) {
        tour({std::stod(argv[1]), std::stod(argv[2])});
        return 0;
    }
    std::printf("%-46s %9s %9s  %11s\n", "", "game", "floor", "target");
    measureLaunch();
    measureMemory(argv[0], smallScreen, 40);
    measureMemory(argv[0], largeScreen, 120);
    measureIdling();
    measureCelebration();
    measureBuilding();
} catch (const std::exception& error) {
    std::cerr << "light: " << error.what() << '\n';
    return 1;
}
