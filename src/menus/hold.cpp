#include "menus/hold.h"

#include <utility>

namespace coralwend::menus {
namespace {

constexpr std::chrono::milliseconds hintFadeTime{400};
constexpr engine::Color hintGrey{0.275, 0.275, 0.275};
constexpr double hintSize = 12;

} // namespace

Hold::Hold(const Page& page, Options options)
    : page_(page), options_(std::move(options)),
      counter_(page.globals.engine.scheduler, [this] { count(); }) {
    listen();
}

void Hold::listen() {
    page_.listen(options_.control, {
                                       .onPress = [this] { start(); },
                                       .onTouch = [this](const engine::Touch& touch) { follow(touch); },
                                       .setOpacity = options_.setOpacity,
                                       .cancelReleases = true,
                                   });
}

void Hold::start() {
    frames_ = 0;
    counter_.add();
    page_.globals.engine.scheduler.fade(options_.hint, 1, hintFadeTime);
}

/// Coming back onto the control does not restart the hold: only a new press does.
void Hold::follow(const engine::Touch& touch) {
    const bool lifted = touch.phase == engine::Phase::ended || touch.phase == engine::Phase::cancelled;
    if (lifted || !app::withinbounds(options_.control, touch.position))
        rest();
}

void Hold::rest() {
    counter_.remove();
    options_.setOpacity(1);
    page_.globals.engine.scheduler.fade(options_.hint, 0, hintFadeTime);
}

void Hold::count() {
    if (++frames_ < framesToComplete)
        return;
    counter_.remove();
    page_.globals.engine.touches.releaseFocus();
    listen(); // Afresh: the finger that is still down no longer presses the control.
    options_.onComplete();
}

engine::Object newHint(const Page& page, std::string_view key, engine::Point position) {
    const engine::Object hint = page.newText(page.globals.translate(key), "", hintSize, position, hintGrey);
    hint->alpha = 0;
    return hint;
}

} // namespace coralwend::menus
