/*
 * Lays out the puzzle pictures in a row and turns touches into sliding or choosing. Touches on a
 * picture and on the background both slide the row through `dragTo`, which measures each step from
 * the shared `lastx_`. The row's place is not stored: it is read from the first picture, so all
 * the pictures must move together.
 */
#include "menus/puzzlerow.h"

#include <cmath>
#include <utility>

namespace coralwend::menus {
namespace {

using engine::Object;
using engine::Phase;
using engine::Touch;

constexpr int puzzleCount = 12;
constexpr engine::Size pictureSize{182, 138};
// From centre to centre, which leaves gaps of 18 between pictures 182 wide. The twelfth stands
// 2200 to the right of the first, so it is near x 385 when the first is near the left limit.
constexpr double pitch = 200;
constexpr double rowY = 161;
// The first picture stays strictly between these.
constexpr double leftLimit = -1815;
constexpr double rightLimit = 100;
/// A press that ends less than this far to either side is a tap.
constexpr double tapSlack = 10;
// A finger that moves 40 across the background slides the row by 50.
constexpr double backgroundGain = 1.25;

} // namespace

PuzzleRow::PuzzleRow(const Page& page, double place, std::function<void(int)> onChoose)
    : page_(page), onChoose_(std::move(onChoose)) {
    for (int i = 0; i < puzzleCount; ++i)
        pictures_.push_back(
            page.newImage("puz" + std::to_string(i + 1) + ".jpg", pictureSize, {place + pitch * i, rowY}));
    startListening();
}

void PuzzleRow::startListening() {
    int number = 0;
    for (const Object picture : pictures_) {
        const auto onTouch = [this, picture, n = ++number](const Touch& touch) {
            picturetouch(picture, n, touch);
        };
        // Not through the page: a picture makes no click.
        app::listenForPress(page_.globals.engine, picture,
                            {.staysDimmed = true, .onTouch = onTouch, .everywhereInside = true});
    }
    page_.background.setTouchListener([this](const Touch& touch) {
        backgrounddrag(touch);
        return true;
    });
}

void PuzzleRow::stopListening() {
    for (const Object picture : pictures_)
        picture.setTouchListener(nullptr);
    page_.background.setTouchListener(nullptr);
}

void PuzzleRow::picturetouch(Object picture, int number, const Touch& touch) {
    const double x = touch.position.x;
    // `lastx_` follows the finger from step to step, while `pressx_` stays at the start to tell a
    // tap from a drag. Pressed at 200 and lifted at 209, a picture is chosen; lifted at 210, it
    // only gets its full opacity back.
    if (touch.phase == Phase::began)
        lastx_ = pressx_ = x;
    else if (touch.phase == Phase::moved)
        dragTo(x, 1);
    else if (std::abs(x - pressx_) < tapSlack)
        onChoose_(number);
    else
        picture->alpha = 1;
}

void PuzzleRow::backgrounddrag(const Touch& touch) {
    // After `frame()` has cleared the flag, the first move only records its x. A further move
    // before the next frame slides the row by the difference.
    if (touch.phase == Phase::moved && rowdragging_)
        return dragTo(touch.position.x, backgroundGain);
    rowdragging_ = touch.phase == Phase::began || touch.phase == Phase::moved;
    if (rowdragging_)
        lastx_ = touch.position.x;
}

/// A step that would reach a limit is dropped whole.
void PuzzleRow::dragTo(double x, double gain) {
    // `lastx_` moves on even when the step is dropped. With the first picture at 90, a step of 20
    // would reach 110, so the row stays at 90 and the next step counts from the finger's new x.
    const double step = gain * (x - std::exchange(lastx_, x));
    if (place() + step <= leftLimit || place() + step >= rightLimit)
        return;
    for (const Object picture : pictures_)
        picture->position.x += step;
}

} // namespace coralwend::menus
