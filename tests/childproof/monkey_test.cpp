// CORALWEND_MONKEY_EVENTS sets the number of events in each store's run, and CORALWEND_MONKEY_SEED the seed.

#include "drive/temporaryfolder.h"
#include "support/device.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

namespace coralwend::tests {
namespace {

using engine::Appearance;
using engine::Phase;
using engine::Point;

/// Longer than a change of scene with its delay, and than a piece's way back from the farthest corner.
constexpr int settlingFrames = 2 * engine::framesPerSecond;
// A hold lasts more than half of this and at most all of it, so between two and four seconds.
constexpr int holdFrames = 4 * engine::framesPerSecond;
// The limit for a run that has seen no celebration yet; without it the loop in the test might not
// end.
constexpr unsigned mostEventsToCelebrate = 30000;

// Throws, so that a fault found deep inside a habit ends the whole act, and the test can report it
// with the seed and the event number.
void require(bool holds, const char* fault) {
    if (!holds)
        throw std::runtime_error(fault);
}

/// Does anything at any moment. It throws when the game lets it down.
class Monkey {
public:
    // The seed must be in place before launch, which already draws the locale and the clock from
    // it. Later launches reuse the same documents folder, so what one run saves the next one
    // finds.
    Monkey(app::Store store, unsigned seed) : random_(seed) {
        options_ = {.pixels = engine::contentArea.size(), .data = documents_.path(), .store = store};
        launch();
    }

    void act() {
        static constexpr struct {
            int weight;
            void (Monkey::*perform)();
        } habits[] = {
            {220, &Monkey::wait},  {150, &Monkey::tap},      {150, &Monkey::press}, {220, &Monkey::drag},
            {110, &Monkey::lift},  {40, &Monkey::cancel},    {20, &Monkey::hold},   {15, &Monkey::back},
            {40, &Monkey::answer}, {30, &Monkey::carryHome}, {3, &Monkey::finish},  {2, &Monkey::goToTitle},
        };
        // The weights add up to 1000, so finish, with its 3, comes up about three times in a
        // thousand acts.
        int totalWeight = 0;
        for (const auto& habit : habits)
            totalWeight += habit.weight;
        // The lot is lowered by each weight in turn until it falls below zero. A lot of 400
        // becomes 180 after wait, 30 after tap and -120 after press, so it picks press. As it
        // starts below the total, some habit is found each time.
        int lot = below(totalWeight);
        (this->*std::ranges::find_if(habits, [&](const auto& habit) {
                    return (lot -= habit.weight) < 0;
                })->perform)();

        observe();
        // The game may end as a result of what the monkey did, but with status 0; then a new run
        // begins.
        if (!player_->running()) {
            require(player_->engine().exit()->status == 0, "the game ends with an error");
            launch();
        }
    }

    /// A puzzle that can still be finished has lost no piece.
    void finish() {
        // A piece in hand or on its way back would lie outside the tray, so the check has to wait
        // until all is at rest. Settling may also complete a change of scene, hence the test for a
        // puzzle after it.
        settle();
        if (!inPuzzle())
            return;
        for (const Appearance& piece : player_->loosePieces())
            require(tray.contains(piece.position), "a piece does not return to the tray");
        player_->solve();
        observe();
        // The mark survives from an earlier act while the puzzle stays open, so a board that was
        // already complete passes too.
        require(applauded_, "no piece is left, but the puzzle is not finished");
    }

    void goToTitle() {
        settle();
        if (player_->scene() != "title") {
            player_->tap(player_->find("backbutton.png").position);
            settle();
        }
        require(player_->scene() == "title", "the back button does not lead to the title");
        // A title that has stopped listening has put out its volcano too.
        require(player_->engine().Particles.particleCount() > 0, "the title is frozen");
    }

    std::set<std::string> scenesSeen;
    int celebrations = 0;
    int launches = 0;

private:
    static constexpr engine::Rect tray{0, 0, 94, 320};

    // Gives 0 to limit - 1, so the limit must not be 0. The remainder of the raw mt19937 output is
    // the same with every standard library, unlike the standard distributions, so a seed keeps its
    // meaning.
    int below(auto limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    // The factors run from 0 to 1 with both ends included, so touches on the very edges occur too.
    Point within(engine::Rect area) {
        return area.origin() + Point{area.width * below(1001) / 1000, area.height * below(1001) / 1000};
    }
    Point near(Point point) { return within(engine::Rect::around(point, {60, 60})); }
    /// Half of the time it aims at something that it sees.
    Point somewhere() {
        if (below(2) == 0) {
            const std::vector<Appearance> objects = player_->objects();
            const Point aim = near(objects.at(static_cast<std::size_t>(below(objects.size()))).position);
            // An aim beside the edge of the screen is dropped for a random place on it.
            if (engine::fullScreen.contains(aim))
                return aim;
        }
        return within(engine::fullScreen);
    }

    // Remembers the place, so that lift and cancel happen where the finger was last. Nothing keeps
    // the phases in order: a drag or a lift may come without a press.
    void touch(Phase phase, Point position) { player_->touch(phase, finger_ = position); }
    // One time in four it waits 1 to 30 frames, otherwise 1 to 3.
    void wait() { player_->frames(1 + below(below(4) == 0 ? 30 : 3)); }
    void press() { touch(Phase::began, somewhere()); }
    void drag() { touch(Phase::moved, below(2) == 0 ? near(finger_) : somewhere()); }
    void lift() { touch(Phase::ended, finger_); }
    void cancel() { touch(Phase::cancelled, finger_); }
    void back() { player_->back(); }
    void tap() {
        press();
        lift();
    }
    void hold() {
        press();
        player_->frames(holdFrames - below(holdFrames / 2));
    }
    void answer() {
        // With two buttons this draws 0, 1 or 2; an alert reports 0 for the back key and counts
        // its buttons from 1.
        if (const engine::Alert* alert = player_->alert())
            player_->answer(below(alert->buttons.size() + 1));
    }
    void carryHome() {
        if (player_->loosePieces().empty())
            return;
        touch(Phase::moved, near(Player::homeOf(player_->pickUp())));
        // One time in four the piece stays in hand over its home, for the next habit to deal with.
        if (below(4) > 0)
            lift();
    }

    void launch() {
        constexpr std::array locales{"en_US", "de_DE", "ja_JP", "ar_EG"};
        options_.locale = locales.at(static_cast<std::size_t>(below(locales.size())));
        options_.clock = below(1'000'000);
        player_.emplace(options_);
        ++launches;
    }

    bool inPuzzle() const { return player_->scene().starts_with("puzzle"); }

    // Has to follow each act, since it compares with what the last call saw. The mark is cleared
    // as soon as the scene is no puzzle, so a second applause is a fault within one visit but not
    // after a return from the title.
    void observe() {
        if (const engine::Alert* alert = player_->alert())
            require(alert->title.find("ERROR") == std::string::npos, alert->message.c_str());
        scenesSeen.insert(player_->scene());
        applauded_ = applauded_ && inPuzzle();
        if (std::ranges::count(player_->takeSounds(), "applause.wav") > 0) {
            require(!std::exchange(applauded_, true), "a puzzle is finished twice");
            ++celebrations;
        }
    }

    /// Takes its hands off until the game has come to rest.
    void settle() {
        // A cancelled touch does not snap a piece, even right over its home, so settling does not
        // finish a puzzle by itself.
        cancel();
        if (player_->scene() == app::scenewright::noScene)
            player_->frames(Device::splashFrames);
        player_->frames(settlingFrames);
        for (observe(); player_->alert(); observe())
            player_->answer(0);
    }

    std::mt19937 random_;
    drive::TemporaryFolder documents_;
    drive::Options options_;
    // Declared after the folder and so destroyed before it: the game still has its documents while
    // it shuts down.
    std::optional<Player> player_;
    Point finger_;
    bool applauded_ = false;
};

// An unset variable gives the fallback; text that does not begin with a number makes std::stoul
// throw, which fails the test.
unsigned numberFrom(const char* variable, unsigned fallback) {
    const char* text = std::getenv(variable);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

using MonkeyInStore = testing::TestWithParam<std::string_view>;

TEST_P(MonkeyInStore, BreaksNothingAndLosesNoPiece) {
    const app::Store store = app::storeNamed(GetParam()).value();
    const unsigned events = numberFrom("CORALWEND_MONKEY_EVENTS", 3000);
    const unsigned seed = numberFrom("CORALWEND_MONKEY_SEED", 1 + static_cast<unsigned>(store));
    // First of all, since a crash leaves no chance to.
    std::cout << "CORALWEND_MONKEY_SEED=" << seed << std::endl;

    Monkey monkey{store, seed};
    unsigned event = 0;
    // A short run goes on until it has seen a celebration, so that the test does not depend on luck.
    for (; event < events || (monkey.celebrations == 0 && event < mostEventsToCelebrate); ++event)
        ASSERT_NO_THROW(monkey.act()) << "seed " << seed << ", event " << event;
    // However the random part ends, the run closes with an orderly finish and a way back to the
    // title, which shows that the game still works after all that was done to it.
    ASSERT_NO_THROW(monkey.finish()) << "seed " << seed;
    ASSERT_NO_THROW(monkey.goToTitle()) << "seed " << seed;

    std::cout << event << " events, " << monkey.launches << " launches, " << monkey.scenesSeen.size()
              << " screens, " << monkey.celebrations << " celebrations\n";
    EXPECT_GT(monkey.celebrations, 0);
}

INSTANTIATE_TEST_SUITE_P(Childproof, MonkeyInStore, testing::ValuesIn(app::storeNames),
                         [](const auto& store) { return std::string{store.param}; });

} // namespace
} // namespace coralwend::tests
