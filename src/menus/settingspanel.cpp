/*
 * Runs the settings that open in place of the puzzle row: the number of pieces, the background
 * help and the outline. Everything is created once, and opening or closing only fades it and swaps
 * the touch listeners. A press on a panel stores the new value at once, then the text and the
 * sample are worked out from the stored value; the save button writes the settings out and closes.
 * What a sample shows follows from `open_` and the settings together, so both must be up to date
 * before an alpha is asked for.
 */
#include "menus/settingspanel.h"

#include "app/textutil.h"
#include "art/piecelayout.h"
#include "menus/layout.h"

#include <algorithm>
#include <utility>

namespace coralwend::menus {
namespace {

using engine::Object;
using engine::Point;

// The three centres are 157 apart. A panel is 168 * 0.9 = 151.2 wide, which leaves almost 6
// between neighbours.
constexpr Point piecesCentre{83, 150};
constexpr Point backhelpCentre{240, 150};
constexpr Point outlineCentre{397, 150};
constexpr double labelY = 225;
constexpr double captionSize = 12;
constexpr double helpAlpha = 0.3;
constexpr int outlineSampleCount = 12;

Object newPanel(const Page& page, const std::string& file, Point centre) {
    return page.newImage(file, {168, 143}, centre, 0.9);
}

Object newPattern(const Page& page, int count, Point centre) {
    constexpr double scale = 0.37;
    engine::Stage& stage = page.globals.engine.stage;
    // At the board's resolution, the five outlines would take nearly half of the title's memory.
    const engine::Image outline = stage.loadImage(art::layoutFor(count).outlineFile(), 0.5);
    const Object pattern = stage.newImage(outline, art::outlineArea.size(), centre);
    pattern->scale = {scale, scale};
    return pattern;
}

Object newLabel(const Page& page, const std::string& text, Layout::Label place) {
    return page.newText(text, labelFont, place.size, {place.x, labelY});
}

Object newCaption(const Page& page, const Layout::SettingsButton& layout, Point button) {
    const app::Globals& globals = page.globals;
    const Object caption = app::textutil::newCenteredMultilineText(
        globals.engine.stage, {globals.translate("Puzzle"), globals.translate("Settings")}, printFont,
        captionSize);
    // The caption is a group of lines, so colour and font size are set on each line. The size is
    // touched only where the language needs another than the default.
    app::textutil::loopGroup(caption, [&](Object line) {
        line->color = brown;
        if (layout.captionSize != captionSize)
            line.setFontSize(layout.captionSize);
    });
    caption->position = button + Point{-1, layout.captionDrop};
    return caption;
}

/// Sliding off never undoes the press. The fade that a button's action starts sets out from half opacity.
app::Press pressFor(engine::Action action) {
    return {.onRelease = std::move(action),
            .actsBeforeRestoring = true,
            .everywhereInside = true,
            .cancelReleases = true};
}

} // namespace

SettingsPanel::SettingsPanel(const Page& page, PuzzleRow& row, Point buttonPosition)
    : page_(page), row_(row) {
    const app::Globals& globals = page.globals;
    const Layout& layout = layoutFor(globals.language);
    const Layout::Panels& places = layout.panels;

    settingsbutton_ = page.newImage("settingsbutton.png", {57, 58}, buttonPosition, 0.7);
    settingscaption_ = newCaption(page, layout.button, buttonPosition);
    // The save arrow lies almost exactly over the settings button: one fades in as the other fades
    // out.
    savearrow_ = page.newImage("arrowwhite.png", {63, 64}, buttonPosition + Point{-1, -1}, 0.8);
    savelabel_ = page.newText(globals.translate("Save"), printFont, layout.button.saveSize,
                              buttonPosition + Point{-1, 30});
    // Only x is replaced, so the four keep their heights and stand in the middle of the content
    // area.
    if (globals.store == app::Store::other)
        for (const Object object : {settingsbutton_, settingscaption_, savearrow_, savelabel_})
            object->position.x = engine::contentArea.centre().x;

    piecespanel_ = newPanel(page, "puz2set.jpg", piecesCentre);
    // One pattern for each count, all on the same spot and in the order of `art::pieceCounts`,
    // because `patternAlpha()` looks up the count by the pattern's index.
    for (const int count : art::pieceCounts)
        countpatterns_.push_back(newPattern(page, count, piecesCentre));
    countNumber_ = newLabel(page, std::to_string(pieceCount()), places.count);
    piecesLabel_ = newLabel(page, globals.translate("Pieces"), places.pieces);
    // Places both texts by their left edge, so a number with more digits grows to the right only.
    countNumber_->anchor.x = piecesLabel_->anchor.x = 0;

    // The sample lies over a blank panel, so fading the sample alone shows the setting as on or
    // off. At 0.3 this one stays faint, while the outline's is shown in full.
    backhelp_ = {
        .key = "backhelp",
        .panel = newPanel(page, "blankpuz.png", backhelpCentre),
        .sample = newPanel(page, "puz2set.jpg", backhelpCentre),
        .sampleAlpha = helpAlpha,
        .label = newLabel(page, globals.translate("Background:"), places.backhelp),
        .state = newLabel(page, stateText("backhelp"), places.backhelpState),
    };
    outline_ = {
        .key = "outline",
        .panel = newPanel(page, "blankpuz.png", outlineCentre),
        .sample = newPattern(page, outlineSampleCount, outlineCentre),
        .sampleAlpha = 1,
        .label = newLabel(page, globals.translate("Outline:"), places.outline),
        .state = newLabel(page, stateText("outline"), places.outlineState),
    };

    // The panel starts closed, so all that belongs to the open state is hidden. The settings
    // button and its caption are left visible.
    for (const Layers& hidden : {furniture(), countpatterns_, Layers{backhelp_.sample, outline_.sample}})
        for (const Object object : hidden)
            object->alpha = 0;

    listenToButton(settingsbutton_, [this] { opensettings(); });
    listenToButton(savearrow_, [this] { savesettings(); });
    listenToPanel(piecespanel_, [this] { cyclepieces(); });
    listenToPanel(backhelp_.panel, [this] { flip(backhelp_); });
    listenToPanel(outline_.panel, [this] { flip(outline_); });
}

Layers SettingsPanel::lowerLayers() const {
    // Bottom to top: the patterns and samples come after the panels, which would otherwise cover
    // them.
    Layers layers{settingsbutton_, piecespanel_, backhelp_.panel, outline_.panel};
    for (const Object pattern : countpatterns_)
        layers.push_back(pattern);
    layers.push_back(backhelp_.sample);
    layers.push_back(outline_.sample);
    return layers;
}

Layers SettingsPanel::upperLayers() const {
    return {settingscaption_, savelabel_,      backhelp_.state, outline_.state, piecesLabel_,
            countNumber_,     backhelp_.label, outline_.label,  savearrow_};
}

// What is fully visible whenever the settings are open. The patterns and samples are left out,
// since their alpha also depends on the settings.
Layers SettingsPanel::furniture() const {
    return {savearrow_,      savelabel_,      piecespanel_,   countNumber_,   piecesLabel_,  backhelp_.panel,
            backhelp_.label, backhelp_.state, outline_.panel, outline_.label, outline_.state};
}

void SettingsPanel::listenToButton(Object button, engine::Action action) const {
    page_.listen(button, pressFor(std::move(action)));
}

void SettingsPanel::listenToPanel(Object panel, engine::Action action) const {
    app::Press press = pressFor(std::move(action));
    // An empty function keeps a press from changing the panel's alpha, which the fades of
    // `setOpen()` look after.
    press.setOpacity = [](double) {};
    page_.listen(panel, std::move(press));
}

void SettingsPanel::opensettings() {
    setOpen(true);
    // The pictures fade out but stay where they are, so without this a touch could still slide or
    // choose them behind the panels. The settings button gives up its listener too, as the save
    // arrow now has its place.
    row_.stopListening();
    settingsbutton_.setTouchListener(nullptr);
}

void SettingsPanel::savesettings() {
    // The panels have only stored their values so far; this saves them together. Then the
    // listeners that `opensettings()` took away are set again.
    page_.globals.settings.save();
    setOpen(false);
    row_.startListening();
    listenToButton(settingsbutton_, [this] { opensettings(); });
}

void SettingsPanel::setOpen(bool open) {
    // Must come before the fades: `patternAlpha()` and `sampleAlpha()` read it to find their
    // targets.
    open_ = open;
    page_.fade(row_.pictures(), open ? 0 : 1);
    page_.fade({settingsbutton_, settingscaption_}, open ? 0 : 1);
    page_.fade(furniture(), open ? 1 : 0);
    for (std::size_t i = 0; i < countpatterns_.size(); ++i)
        page_.fade({countpatterns_[i]}, patternAlpha(i));
    for (const Toggle* toggle : {&backhelp_, &outline_})
        page_.fade({toggle->sample}, sampleAlpha(*toggle));
}

void SettingsPanel::cyclepieces() {
    // Finds the first count above the present one, which needs `art::pieceCounts` in ascending
    // order. After the largest it starts again at the first: were the counts 6, 12 and 20, then 12
    // would give 20, and 20 would give 6.
    const auto larger = std::ranges::upper_bound(art::pieceCounts, pieceCount());
    const int count = larger == art::pieceCounts.end() ? art::pieceCounts.front() : *larger;
    // Stored as a double because `pieceCount()` retrieves a double. It has to be stored before the
    // loop below, where `patternAlpha()` reads it back to pick the one pattern to show.
    page_.globals.settings.store("numberofpieces", static_cast<double>(count));
    countNumber_.setText(std::to_string(count));
    for (std::size_t i = 0; i < countpatterns_.size(); ++i)
        showAtOnce(countpatterns_[i], patternAlpha(i));
}

void SettingsPanel::flip(const Toggle& toggle) {
    // The new value is stored first, since the text and the alpha below are both worked out from
    // the setting and not from a local copy.
    page_.globals.settings.store(toggle.key, !isOn(toggle.key));
    toggle.state.setText(stateText(toggle.key));
    showAtOnce(toggle.sample, sampleAlpha(toggle));
}

int SettingsPanel::pieceCount() const {
    // There is no fallback, so the setting must have a value before the panel is built: the
    // constructor already asks for it.
    return static_cast<int>(page_.globals.settings.retrieve<double>("numberofpieces").value());
}

bool SettingsPanel::isOn(const char* key) const {
    return page_.globals.settings.retrieve<bool>(key).value();
}

std::string SettingsPanel::stateText(const char* key) const {
    return page_.globals.translate(isOn(key) ? "On" : "Off");
}

// A panel can be pressed while it fades out, so what its sample shows also depends on `open_`.
double SettingsPanel::patternAlpha(std::size_t index) const {
    // While the panel is open, only the pattern whose count matches the setting gets 1; once it is
    // closed, they all get 0.
    return open_ && art::pieceCounts[index] == pieceCount() ? 1 : 0;
}

double SettingsPanel::sampleAlpha(const Toggle& toggle) const {
    return open_ && isOn(toggle.key) ? toggle.sampleAlpha : 0;
}

/// A fade that is still running would carry the object on to the value of before.
void SettingsPanel::showAtOnce(Object object, double alpha) const {
    page_.globals.engine.scheduler.cancelFade(object);
    object->alpha = alpha;
}

} // namespace coralwend::menus
