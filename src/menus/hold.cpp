#include "menus/hold.h"

#include <utility>

namespace coralwend::menus {
namespace {

constexpr std::chrono::milliseconds hintFadeTime{400};
constexpr engine::Color hintGrey{0.275, 0.275, 0.275};
constexpr double hintSize = 12;
// The hint's tab, in the cream and wood of the advert's banner.
constexpr engine::Color tabFace{1, 0.95, 0.83};
constexpr engine::Color tabRim{0.73, 0.52, 0.31};
constexpr engine::Size tabMargin{5, 1};
constexpr double tabRimWidth = 1;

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

/// On a tab of its own, since a hint may stand across the rim of what it explains.
engine::Object newHint(const Page& page, std::string_view key, engine::Point position) {
    engine::Stage& stage = page.globals.engine.stage;
    const engine::Object text = page.newText(page.globals.translate(key), "", hintSize, position, hintGrey);
    const engine::Size face{text->size.width + 2 * tabMargin.width, text->size.height + 2 * tabMargin.height};
    const engine::Size rim{face.width + 2 * tabRimWidth, face.height + 2 * tabRimWidth};

    const engine::Object hint = stage.newGroup();
    hint.insert(stage.newRectangle(engine::Rect::around(position, rim), tabRim, rim.height / 2));
    hint.insert(stage.newRectangle(engine::Rect::around(position, face), tabFace, face.height / 2));
    hint.insert(text);
    hint->alpha = 0;
    return hint;
}

} // namespace coralwend::menus
