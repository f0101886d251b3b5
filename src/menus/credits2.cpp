/*
 * Builds the screen of credits and outward links, and takes it down again on the way to the title.
 * The constructor stacks the credits and links first, then the app icons where the store calls for
 * them, then the buttons, so later ones lie in front. From then on `frame()` keeps the smoke
 * moving and the rate button above it. The back button and the shared `switchscene` flag both end
 * in `backtomain()`.
 */
#include "menus/credits2.h"

#include "app/storelinks.h"
#include "menus/layout.h"

#include <array>

namespace coralwend::menus {
namespace {

using app::Store;
using engine::Object;
using engine::Point;
namespace config = app::config;

constexpr engine::Color orange{0.945, 0.663, 0.341};
constexpr std::chrono::milliseconds leaveDelay{200};

constexpr Point firstCredit{15, 255};
constexpr double creditPitch = 15;
constexpr double creditSize = 16;

struct AppIcon {
    const char* image;
    Point position;
};
/// In the order of `config::nookProducts`.
constexpr std::array<AppIcon, config::nookProducts.size()> appIcons{{
    {"ad1pic2.png", {38, 83}},
    {"ad3pic2.png", {138, 83}},
    {"ad5pic2.png", {238, 83}},
    {"ad6pic2.png", {338, 83}},
    {"ad7pic2.png", {438, 83}},
    {"ad8pic2.png", {458, 160}},
}};

/// Where the store has no listing to link to, the page shows the maker's apps itself.
bool showsAppIcons(Store store) {
    return store == Store::nook || store == Store::other;
}

} // namespace

Credits2::Credits2(app::Globals& globals)
    : page_(globals, "creditspage.jpg"), system_(globals.engine.platform.system),
      moveeverything_(globals.engine.scheduler, [this] { frame(); }) {
    addLinks(newCredits());
    if (showsAppIcons(globals.store))
        addAppIcons();
    addButtons();
    moveeverything_.add();
}

Layers Credits2::newCredits() const {
    const app::Globals& globals = page_.globals;
    Layers lines;
    // The three lines fall at y 255, 270 and 285. With the anchor at 0, x 15 is their left edge,
    // so they line up whatever their length.
    Point position = firstCredit;
    for (const std::string& text :
         {globals.translate("Produced by Wendrik Ostravel"),
          globals.translate("Illustrated by Talwyn Brisque"),
          globals.translate("Full credits:") + ' ' + std::string{config::creditsAddress}}) {
        const Object line = page_.newText(text, printFont, creditSize, position);
        line->anchor.x = 0;
        lines.push_back(line);
        position.y += creditPitch;
    }
    return lines;
}

void Credits2::addLinks(const Layers& credits) {
    const app::Globals& globals = page_.globals;
    const Store store = globals.store;
    const Layout::Links& sizes = layoutFor(globals.language).links;

    // With `textfactor` this gives y 25 for nook and 85 for the other stores.
    const Point ratePlace{243, (store == Store::nook ? 20 : 80) + textfactor};
    ratebutton_ = sizes.rate == Layout::drawn ? page_.newImage("ratebutton.png", {347, 43}, ratePlace)
                                              : page_.newText(globals.translate("Please Rate this App"),
                                                              labelFont, sizes.rate, ratePlace);
    const Object moreApps = page_.newText(globals.translate("More apps from Wendrik Ostravel"), labelFont,
                                          sizes.moreApps, {245, 130 + textfactor}, orange);
    const Object moreArt = page_.newText(globals.translate("More art from Talwyn Brisque"), labelFont,
                                         sizes.moreArt, {245, 169 + textfactor});
    const Object webbutton = page_.newText(globals.translate("Visit our website for support or suggestions"),
                                           printFont, sizes.web, {243, 205});
    // `credits` is indexed in the order `newCredits()` builds it, so a line added there shifts
    // these numbers.
    page_.stack({credits[1], credits[2], moreArt, webbutton, ratebutton_, credits[0], moreApps});

    page_.listen(moreApps, {.onRelease = [this] { showMoreApps(); }});
    linkTo(moreArt, config::illustratorPage);
    linkTo(webbutton, config::makerPage);
    if (store == Store::other)
        webbutton->alpha = 0;
    else
        page_.listen(ratebutton_, {.onRelease = [this, store] { app::openRatingPage(system_, store); }});
}

void Credits2::addAppIcons() {
    for (std::size_t i = 0; i < appIcons.size(); ++i) {
        const Object icon = page_.newImage(appIcons[i].image, {105, 88}, appIcons[i].position, 0.8);
        // The icons wait unseen until `showMoreApps()` fades them in.
        icon->alpha = 0;
        appIcons_.push_back(icon);
        // The index ties a picture to its product, so `appIcons` and `config::nookProducts` must
        // keep the same order. The array's size comes from the products, but nothing checks the
        // order.
        const auto openProduct = [this, i] {
            system_.showNookProductPopup(std::string{config::nookProducts[i]});
        };
        if (page_.globals.store == Store::nook)
            page_.listen(icon, {.onRelease = openProduct});
    }
    page_.stack(appIcons_);
}

void Credits2::addButtons() {
    const app::Globals& globals = page_.globals;
    // The first icon is centred at y 83 and is 88 * 0.8 = 70.4 high, so it ends near y 118. A back
    // button 52 high would start at 104 if centred at 130, and overlap it; centred at 154 it
    // starts at 128.
    const Point backPlace = showsAppIcons(globals.store) ? Point{38, 154} : Point{38, 130};
    const Object backbutton = page_.newImage("backbutton.png", {52, 52}, backPlace);
    page_.stack({backbutton});
    page_.listen(backbutton, {.onRelease = [this] { backtomain(); }, .staysDimmed = true});

    if (globals.googleplus && globals.store == Store::google) {
        const Object socialbutton = page_.newImage("gplus.png", {60, 60}, {430, 255}, 0.8);
        page_.stack({socialbutton});
        linkTo(socialbutton, config::socialPage);
    }
}

void Credits2::showMoreApps() {
    if (showsAppIcons(page_.globals.store))
        page_.fade(appIcons_, 1);
    else
        app::openMakerListing(system_, page_.globals.store);
}

void Credits2::linkTo(Object control, std::string_view address) {
    // The lambda keeps only a view, so the characters of `address` must live as long as the
    // listener. The callers pass constants from `config`.
    page_.listen(control, {.onRelease = [this, address] { system_.openUrl(std::string{address}); }});
}

void Credits2::frame() {
    if (page_.globals.switchscene)
        backtomain();
    else
        page_.animate(ratebutton_);
}

void Credits2::backtomain() {
    // The frame listener goes first: with `switchscene` still set, another frame would come back
    // here and ask for the scene change twice. Closing the page then takes the listeners off its
    // controls, so a second tap cannot do the same.
    moveeverything_.remove();
    page_.close();
    page_.globals.changeSceneAfter(leaveDelay, "title");
}

} // namespace coralwend::menus
