/*
 * Sets up the title menu, animates it frame by frame and saves its state on the way out. The
 * constructor builds the parts on one shared page, stacks their layers and only then adds the
 * frame listener. Both exits, to a puzzle and to the parents' screen, go through leave() before
 * they ask for the next scene.
 */
#include "menus/title.h"

namespace coralwend::menus {
namespace {

constexpr std::chrono::milliseconds puzzleDelay{100};

struct Places {
    engine::Point parentsgate;
    engine::Point settingsbutton;
};
constexpr Places besideAdvert{{414, 278}, {35, 270}};
constexpr Places withoutAdvert{{185, 278}, {320, 270}};

// For app::Store::other the answer is false at once, and the setting is not read.
bool showsAdvert(const app::Globals& globals) {
    return globals.store != app::Store::other && globals.settings.retrieve<bool>("adsactive3").value();
}

const Places& placesFor(const app::Globals& globals) {
    return showsAdvert(globals) ? besideAdvert : withoutAdvert;
}

} // namespace

Title::Title(app::Globals& globals)
    : page_(globals, "titlepage.jpg"),
      parentsgate_(page_, placesFor(globals).parentsgate, [this] { openParentsScreen(); }),
      puzzlerow_(page_, globals.settings.retrieve<double>("puzzleplace").value(),
                 [this](int number) { openPuzzle(number); }),
      settingspanel_(page_, puzzlerow_, placesFor(globals).settingsbutton),
      titleimage_(page_.newImage("title.png", {438, 85}, {240, 46})),
      titleframe_(globals.engine.scheduler, [this] {
          puzzlerow_.frame();
          page_.animate(titleimage_);
      }) {
    if (showsAdvert(globals))
        houseadvert_.emplace(page_);

    // The stacking interleaves the parts: the puzzle pictures go in between the lower and the
    // upper layers of the parents' gate.
    page_.stack(houseadvert_ ? houseadvert_->lowerLayers() : Layers{});
    page_.stack(parentsgate_.lowerLayers());
    page_.stack(puzzlerow_.pictures());
    page_.stack(settingspanel_.lowerLayers());
    page_.stack(parentsgate_.upperLayers());
    page_.stack(settingspanel_.upperLayers());
    page_.stack(houseadvert_ ? houseadvert_->upperLayers() : Layers{});
    page_.stack({titleimage_});
    titleframe_.add();
}

void Title::openPuzzle(int number) {
    leave();
    page_.globals.changeSceneAfter(puzzleDelay, "puzzle" + std::to_string(number));
}

void Title::openParentsScreen() {
    leave();
    page_.globals.changeScene("credits2");
}

/// The save also keeps the choices of a settings panel that is still open.
void Title::leave() {
    // The listener goes first, so that no frame animates a closed page. The row's place is stored
    // before save(), which would otherwise miss it.
    titleframe_.remove();
    page_.close();
    page_.globals.settings.store("puzzleplace", puzzlerow_.place());
    page_.globals.settings.save();
}

} // namespace coralwend::menus
