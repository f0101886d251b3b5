/*
 * Builds a round button with a label that opens only after a hold. The circle alone takes the
 * touch, but the label dims and recovers with it.
 */
#include "menus/parentsgate.h"

#include "menus/layout.h"

#include <utility>

namespace coralwend::menus {
namespace {

using engine::Object;
using engine::Point;

constexpr double gateScale = 0.9;
constexpr engine::Color teal{0.114, 0.431, 0.447};
// Comes to y -2, just above the circle's centre.
constexpr Point labelOffset{0, -7 + textfactor};
constexpr double hintRise = 38;

Object newLabel(const Page& page, Point centre) {
    const app::Globals& globals = page.globals;
    // A size of `Layout::drawn` means that the word is a picture for this language, placed on the
    // centre without the offset that a text gets.
    const double size = layoutFor(globals.language).gate.labelSize;
    if (size == Layout::drawn)
        return page.newImage("parents-button-" + globals.language + ".png", {100, 25}, centre, gateScale);
    const Object label =
        page.newText(globals.translate("Parents"), labelFont, size, centre + labelOffset, teal);
    label->scale = {gateScale, gateScale};
    return label;
}

} // namespace

ParentsGate::ParentsGate(const Page& page, Point position, engine::Action onOpen)
    : circle_(page.newImage("parentscircle.png", {132, 67}, position, gateScale)),
      label_(newLabel(page, position)),
      hint_(newHint(page, "Hold for 3 seconds",
                    position + Point{layoutFor(page.globals.language).gate.hintShift, -hintRise})),
      hold_(page, {circle_, hint_, [this](double alpha) { circle_->alpha = label_->alpha = alpha; },
                   std::move(onOpen)}) {
    circle_->visible = label_->visible = page.globals.store != app::Store::other;
}

} // namespace coralwend::menus
