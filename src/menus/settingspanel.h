#pragma once

#include "menus/page.h"
#include "menus/puzzlerow.h"

namespace coralwend::menus {

/// The settings button, and the three panels that it puts in the place of the row of puzzles. A choice goes
/// into the settings box at once, and into storage with the box's next save.
class SettingsPanel {
public:
    SettingsPanel(const Page& page, PuzzleRow& row, engine::Point buttonPosition);

    Layers lowerLayers() const;
    Layers upperLayers() const;

private:
    /// A panel that turns one flag on and off.
    struct Toggle {
        const char* key;
        engine::Object panel;
        engine::Object sample;
        double sampleAlpha;
        engine::Object label;
        engine::Object state;
    };

    void listenToButton(engine::Object button, engine::Action action) const;
    void listenToPanel(engine::Object panel, engine::Action action) const;
    void setOpen(bool open);
    void opensettings();
    void savesettings();
    void cyclepieces();
    void flip(const Toggle& toggle);

    int pieceCount() const;
    bool isOn(const char* key) const;
    std::string stateText(const char* key) const;
    double patternAlpha(std::size_t index) const;
    double sampleAlpha(const Toggle& toggle) const;
    void showAtOnce(engine::Object object, double alpha) const;
    /// What is simply there while the panel is open.
    Layers furniture() const;

    const Page& page_;
    PuzzleRow& row_;
    bool open_ = false;
    engine::Object settingsbutton_;
    engine::Object settingscaption_;
    engine::Object savearrow_;
    engine::Object savelabel_;
    engine::Object piecespanel_;
    Layers countpatterns_; ///< One for each of `art::pieceCounts`.
    engine::Object countNumber_;
    engine::Object piecesLabel_;
    Toggle backhelp_;
    Toggle outline_;
};

} // namespace coralwend::menus
