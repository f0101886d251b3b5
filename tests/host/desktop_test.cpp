/*
 * Feeds SDL events to a real host::Desktop and checks what reaches the engine's listeners, when a
 * frame is drawn and how the loop ends. The fixture's helpers merely queue events; step() or
 * desktop.run() takes them from the queue, so a whole gesture can be queued first and judged at
 * once from `heard`. The window is offscreen and sound goes to SDL's dummy driver.
 */
#include "host/desktop.h"

#include <gtest/gtest.h>

namespace coralwend::tests {
namespace {

using Heard = std::vector<std::string>;

/// The real host, with one object that covers the screen and notes its touches.
struct HostDesktop : testing::Test {
    HostDesktop() {
        sheet.setTouchListener([this](const engine::Touch& touch) {
            // Indexed by the value of touch.phase, so the words must stay in the order of the
            // enumerators.
            constexpr std::array phases{"began ", "moved ", "ended ", "cancelled "};
            heard.push_back(phases.at(static_cast<std::size_t>(touch.phase)) +
                            std::to_string(std::lround(touch.position.x)) + "," +
                            std::to_string(std::lround(touch.position.y)));
            return true;
        });
        // Gets the first frame drawn, so that a test starts with nothing left to draw.
        step();
    }

    // SDL copies the event into its queue, so the parameter may go when this returns.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        push({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
    }
    static void button(Uint32 type, Uint8 button, int x, int y, Uint32 device = 0) {
        push({.button = {.type = type, .which = device, .button = button, .x = x, .y = y}});
    }
    static void motion(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void window(Uint8 event) { push({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }
    bool step() { return desktop.step(engine); }

    // Must stay above `desktop`: members are built in this order, and the hint has to be set
    // before audio is opened.
    SDL_bool silent = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Two pixels to a unit, with 10 units to spare on either side.
    host::Desktop desktop{{1000, 640}, host::Window::Mode::offscreen, CORALWEND_ASSETS, ""};
    engine::Engine engine{desktop.platform()};
    engine::Object sheet = engine.stage.newRectangle(engine::fullScreen, {});
    Heard heard;
};

// Finger positions are fractions of the window: 0.1 across is pixel 100, which is 100 / 2 - 10 =
// 40 units, and 0.1 down is pixel 64, or 32 units. Finger 7 alone is followed until it lifts.
TEST_F(HostDesktop, ASecondFingerOrAPalmDoesNotDisturbADrag) {
    finger(SDL_FINGERDOWN, 7, 0.1F, 0.1F);
    // SDL's mouse echo of the finger; taking it too would begin a second touch.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 64, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 8, 0.9F, 0.9F);
    finger(SDL_FINGERDOWN, 9, 0.8F, 0.9F);
    finger(SDL_FINGERMOTION, 7, 0.2F, 0.1F);
    finger(SDL_FINGERMOTION, 8, 0.7F, 0.7F);
    finger(SDL_FINGERUP, 8, 0.7F, 0.7F);
    // The same finger number on another device is another finger, so the drag goes on.
    finger(SDL_FINGERUP, 7, 0.7F, 0.7F, /*device=*/2);
    motion(5, 5);
    finger(SDL_FINGERMOTION, 7, 0.3F, 0.1F);
    finger(SDL_FINGERUP, 7, 0.3F, 0.1F);
    // The palm still rests, and the next finger is followed all the same.
    finger(SDL_FINGERMOTION, 9, 0.8F, 0.8F);
    finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F);
    step();
    EXPECT_EQ(heard, (Heard{"began 40,32", "moved 90,32", "moved 140,32", "ended 140,32", "began 240,160"}));
}

// Pixel 40,20 is unit 10,10. Losing the focus cancels the touch at its last place, 20,10, and the
// motion and release that follow are then no part of a touch.
TEST_F(HostDesktop, TheLeftButtonTouchesUntilTheFocusIsLost) {
    motion(10, 10);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 20);
    finger(SDL_FINGERDOWN, 0, 0.5F, 0.5F, SDL_MOUSE_TOUCHID);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 40, 20);
    motion(60, 20);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    motion(80, 20);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 80, 20);
    step();
    EXPECT_EQ(heard, (Heard{"began 10,10", "moved 20,10", "cancelled 20,10"}));
}

TEST_F(HostDesktop, EscapeAndBackAreTheBackKeyAndDoNotRepeat) {
    engine.setKeyListener([this](const engine::KeyEvent& event) {
        heard.emplace_back(event.phase == engine::KeyPhase::down ? "down" : "up");
        return true;
    });
    // Three keys are pressed, but the listener hears two pairs: the letter is not passed on, nor
    // are the repeats.
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_a, SDLK_AC_BACK}) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = key}}});
        push({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}});
    }
    step();
    EXPECT_EQ(heard, (Heard{"down", "up", "down", "up"}));
}

TEST_F(HostDesktop, DrawsOnlyWhatHasChangedAndCanBeSeen) {
    EXPECT_FALSE(step());
    sheet->position.x += 0.3;
    EXPECT_TRUE(step());
    EXPECT_FALSE(step());
    window(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(step());
    window(SDL_WINDOWEVENT_MINIMIZED);
    // A change made while minimized draws nothing now; the step after the restore draws.
    sheet->position.x += 0.3;
    EXPECT_FALSE(step());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(step());
}

TEST_F(HostDesktop, EndsAsTheGameAsks) {
    engine.setKeyListener([this](const engine::KeyEvent&) {
        engine.requestExit({3, "why"});
        return true;
    });
    // run() holds this thread, so the key that ends it must already be queued.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    const engine::Exit exit = desktop.run(engine);
    EXPECT_EQ(exit.status, 3);
    EXPECT_EQ(exit.message, "why");
}

TEST_F(HostDesktop, StoppingASoundThatHasEndedSparesItsSuccessor) {
    engine::Audio& audio = engine.platform.audio;
    EXPECT_EQ(audio.play(audio.load("missing.wav")), engine::Channel::none);
    const engine::SoundId sound = audio.load("applause.wav");
    const engine::Channel first = audio.play(sound);
    audio.stopAll();
    // The second sound may get the voice the first one had, so stopping by the old handle must not
    // silence it.
    const engine::Channel second = audio.play(sound);
    Mix_Pause(-1); // A paused voice counts as playing, however long this test takes.
    audio.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(HostPace, SmallDelaysDoNotAddUpAndALateFrameBringsNoBurst) {
    using namespace std::chrono_literals;
    // 2 ms late, the next frame still counts from the planned 1 s; 30 ms late, it counts from the
    // present, so missed frames are not made up.
    EXPECT_EQ(host::nextFrameDue(1s, 1s + 2ms), 1s + engine::frameTime(1));
    EXPECT_EQ(host::nextFrameDue(1s, 1s + 30ms), 1s + 30ms + engine::frameTime(1));
}

} // namespace
} // namespace coralwend::tests
