/*
 * Shows an advert whose two controls act only when held. The constructor fades the four pictures
 * in, while each hint stays hidden until its `Hold` shows it. The holds are built last, because
 * their options copy the objects made before them.
 */
#include "menus/houseadvert.h"

#include "app/storelinks.h"

namespace coralwend::menus {
namespace {

using engine::Object;
using engine::Point;

constexpr Point centre{198, 275};

} // namespace

HouseAdvert::HouseAdvert(const Page& page)
    : page_(page), banner_(page.newImage("plain-banner.png", {270, 75}, centre)),
      text_(page.newImage("ad1-" + page.globals.language + ".png", {365, 163}, centre - Point{3, 5}, 0.8)),
      picture_(page.newImage("ad1pic.jpg", {170, 144}, centre + Point{55, 0}, 0.5)),
      cancelButton_(page.newImage("cancelbutton.png", {37, 37}, centre - Point{118, 28}, 0.6)),
      pictureHint_(newHint(page, "Hold for 3 seconds", {253, 312})),
      cancelHint_(newHint(page, "Hold to remove notices", {152, 314})),
      pictureHold_(page, {picture_, pictureHint_, opacityOf(picture_), [this] { openStore(); }}),
      cancelHold_(page, {cancelButton_, cancelHint_, opacityOf(cancelButton_), [this] { remove(); }}) {
    const Layers parts{banner_, text_, picture_, cancelButton_};
    for (const Object part : parts)
        part->alpha = 0;
    page.fade(parts, 1);
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): it loses track of the functions that the holds own.

/// A control can still be pressed while the advert fades away, and that must not bring it back.
std::function<void(double)> HouseAdvert::opacityOf(Object control) const {
    // Both holds set opacity through this function, so `removed_` silences them together.
    return [this, control](double alpha) {
        if (!removed_)
            control->alpha = alpha;
    };
}

void HouseAdvert::openStore() {
    // A completed hold leaves its control dimmed and its hint showing, and this advert stays on
    // the page, so both are put back here.
    pictureHold_.rest();
    app::openAdvertisedApp(page_.globals.engine.platform.system, page_.globals.store);
}

void HouseAdvert::remove() {
    // Set before the fade starts, so that no press can write an alpha over it. The cancel hint
    // joins the fade because the completed hold has left it showing.
    removed_ = true;
    page_.fade({banner_, text_, picture_, cancelButton_, cancelHint_}, 0);
    page_.globals.settings.store("adsactive3", false);
    page_.globals.settings.save();
}

} // namespace coralwend::menus
