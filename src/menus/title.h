#pragma once

#include "app/scenemodule.h"
#include "menus/houseadvert.h"
#include "menus/parentsgate.h"
#include "menus/settingspanel.h"

#include <optional>

namespace coralwend::menus {

/// The title menu: the row of puzzles, the settings, the parents' gate and the house advert.
class Title : public app::scenemodule {
public:
    explicit Title(app::Globals& globals);

    engine::Object scenegroup() const override { return page_.group; }

private:
    void openPuzzle(int number);
    void openParentsScreen();
    void leave();

    Page page_;
    /// Made only where it is shown.
    std::optional<HouseAdvert> houseadvert_;
    ParentsGate parentsgate_;
    PuzzleRow puzzlerow_;
    SettingsPanel settingspanel_;
    engine::Object titleimage_;
    engine::FrameListener titleframe_;
};

} // namespace coralwend::menus
