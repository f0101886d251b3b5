/*
 * Swaps one screen for another inside a fixed stack of layers under scenewrightView. changeScene
 * raises the touch blocker, has loadScene build the incoming module in a fresh next slot, and
 * starts an effect. Each effect ends in finishChange, which destroys the old slot, runs the old
 * module's clean-up and moves the new group into the current slot. Between the two calls
 * isChangingScene_ stays true and turns away further changes. Objects that a scene leaves loose on
 * the stage are swept into its group, so that they go when it goes.
 */
#include "app/scenewright.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <utility>

namespace coralwend::app {
namespace {

using engine::Object;

constexpr double width = engine::contentArea.width;
constexpr double height = engine::contentArea.height;
/// The content area and every letterbox margin round it.
constexpr engine::Rect everywhere{-width, -height, 3 * width, 3 * height};
/// Not 0: a fully transparent object takes no touches.
constexpr double blockerAlpha = 0.01;

constexpr std::array<std::pair<std::string_view, engine::Color>, 6> namedColors{{
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 1, 0}},
    {"pink", {1, 0, 1}},
    {"white", {1, 1, 1}},
}};

} // namespace

// The comparison ignores case: "Red" gives {1, 0, 0}. An unknown name such as "purple" matches
// nothing and leaves the default black. The name must not be null, since a string_view is made
// from it.
FadeColor::FadeColor(const char* name) {
    // Taking the letter as unsigned char keeps tolower defined for characters that are negative as
    // plain char.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [known, value] : namedColors)
        if (std::ranges::equal(known, std::string_view{name}, {}, lower, lower))
            color = value;
}

scenewright::scenewright(engine::Engine& engine) : scenewrightView(engine.stage.newGroup()), engine_(engine) {
    for (Object* layer : {&currentSlot_, &previousSlot_, &nextSlot_, &blockerLayer_, &effectLayer_})
        *layer = engine.stage.newGroup();
    previousSlot_->position.x = -width;
    nextSlot_->position.x = width;
    restackLayers();

    // The blocker covers the letterbox margins too. It is built once and afterwards only shown and
    // hidden, by changeScene and finishChange.
    touchBlocker_ = newCover(blockerLayer_, {}, blockerAlpha);
    touchBlocker_->visible = false;
    touchBlocker_.setTouchListener([](const engine::Touch&) { return true; });
    touchBlocker_.setTapListener([](engine::Point) { return true; });
}

void scenewright::addScene(std::string name, SceneMaker maker) {
    makers_.insert_or_assign(std::move(name), std::move(maker));
}

// Both names count, so during a change the outgoing and the incoming scene are loaded at once.
bool scenewright::isLoaded(std::string_view name) const {
    return name != noScene && (name == current_.name || name == next_.name);
}

void scenewright::changeScene(const std::string& name, std::string_view effect, FadeColor color) {
    changeScene(SceneParams{}, name, effect, color);
}

void scenewright::changeScene(const SceneParams& params, const std::string& name, std::string_view effect,
                              FadeColor color) {
    // The exchange tests and sets the flag in one step. finishChange is what clears it, so each
    // effect must end there.
    if (std::exchange(isChangingScene_, true))
        return;
    // Objects made since the scene was built go to it now, before the incoming scene adds its own
    // to the same stage.
    sweep(current_);
    touchBlocker_->visible = true;
    if (!loadScene(name, params))
        return; // Nothing is rolled back: closing the report ends the program.
    parkNextSlot();
    // Picks up what the new scene's constructor and initVars left on the stage. It has to follow
    // loadScene, which sets next_.
    sweep(next_);

    if (effect == "crossfade")
        crossfade();
    else if (effect == "fade")
        fadeThrough(color.color);
    else
        engine_.scheduler.after(safeDelay_, [this] { finishChange(); });
}

/// Gives the scene whatever lies loose on the stage. Taken from the top, it lands in reverse order.
void scenewright::sweep(const Scene& scene) {
    std::vector<Object> loose = engine_.stage.root().children();
    // Before the first scene there is no group to fill. What stands on the stage now is remembered
    // instead, and later sweeps pass over it.
    if (scene.name == noScene) {
        fixtures_ = loose;
        return;
    }
    std::ranges::reverse(loose);
    for (const Object object : loose)
        if (std::ranges::find(fixtures_, object) == fixtures_.end())
            scene.group.insert(object);
}

bool scenewright::loadScene(const std::string& name, const SceneParams& params) {
    const auto maker = makers_.find(name);
    if (maker == makers_.end()) {
        reportError("Failed to load module '" + name +
                        "' - Please check if the file exists and it is correct.",
                    "No scene has that name.");
        return false;
    }
    if (!maker->second) {
        reportError("Module '" + name + "' must have a new() function.");
        return false;
    }

    // The new slot must be back under scenewrightView before the maker runs, or the sweep would
    // find it loose on the stage.
    nextSlot_ = freshSlot(nextSlot_);
    restackLayers();
    std::unique_ptr<scenemodule> module;
    if (!attempt([&] { module = maker->second(params); },
                 "Failed to execute new( params ) function on '" + name + "'."))
        return false;
    // A maker that returns null ends up with an empty Object and gets the same report as one whose
    // scenegroup is no group.
    const Object group = module ? module->scenegroup() : Object{};
    if (!group.isGroup()) {
        reportError("Module " + name + " must return a new display group.");
        return false;
    }

    // next_ is filled before initVars runs, so the module can already be found there and isLoaded
    // answers true for its name.
    nextSlot_.insert(group);
    next_ = {name, std::move(module), group};
    return attempt([this] { next_.module->initVars(); },
                   "Failed to initiate variables of object '" + name +
                       "' - Please verify the localGroup.initVars() function.");
}

// Both fades run together for 2 * fxTime_, one second by default. Only the second carries the
// callback, so the change finishes once.
void scenewright::crossfade() {
    nextSlot_->position = {};
    nextSlot_->alpha = 0;
    engine_.scheduler.fade(currentSlot_, 0, 2 * fxTime_);
    engine_.scheduler.fade(nextSlot_, 1, 2 * fxTime_, [this] { finishChange(); });
}

// The cover takes fxTime_ to become opaque and fxTime_ to clear, 500 ms each by default. The slots
// trade places in between, while the cover hides them.
void scenewright::fadeThrough(engine::Color color) {
    nextSlot_->position = {2 * width, 0};
    const Object cover = newCover(effectLayer_, color, 0);
    engine_.scheduler.fade(cover, 1, fxTime_, [this, cover] {
        currentSlot_->position.x = width;
        nextSlot_->position.x = 0;
        engine_.scheduler.fade(cover, 0, fxTime_, [this, cover] {
            cover.destroy();
            finishChange();
        });
    });
}

void scenewright::finishChange() {
    // Destroying the slot destroys the old scene's group with it, which is why cleanGroup comes
    // after this line. The replacement starts without the opacity or offset that an effect gave
    // the old slot.
    currentSlot_ = freshSlot(currentSlot_);
    restackLayers();
    if (current_.module) {
        attempt([this] { current_.module->cleanGroup(); },
                "Failed to clean object '" + current_.name +
                    "' - Please verify the localGroup.clean() function.");
        // A scene that is followed by itself stays loaded.
        if (current_.name != next_.name)
            attempt([this] { current_.module->clean(); },
                    "Failed to clean module '" + current_.name + "' - Please verify the clean() function.");
    }

    // Assigning over current_ destroys the old module, so its clean-up calls must come first.
    // next_ falls back to noScene.
    current_ = std::exchange(next_, {});
    currentSlot_.insert(current_.group);
    parkNextSlot();
    isChangingScene_ = false;
    touchBlocker_->visible = false;
}

Object scenewright::freshSlot(Object old) {
    old.destroy();
    return engine_.stage.newGroup();
}

// Inserting puts a layer on top of those already there, so going through all of them restores this
// order, with the blocker above the slots and the effects above the blocker.
void scenewright::restackLayers() {
    for (const Object layer : {currentSlot_, previousSlot_, nextSlot_, blockerLayer_, effectLayer_})
        scenewrightView.insert(layer);
}

/// Beyond the right edge of the screen.
void scenewright::parkNextSlot() {
    // The origin is negative where there is a margin. With margins of 40 on both sides it is -40,
    // and the slot stands at width + 80: content that reaches 40 into the left margin then begins
    // at width + 40, the screen's right edge.
    nextSlot_->position = {width - 2 * engine_.platform.graphics.screen().origin().x, 0};
}

Object scenewright::newCover(Object layer, engine::Color color, double alpha) {
    const Object cover = engine_.stage.newRectangle(everywhere, color);
    cover->alpha = alpha;
    layer.insert(cover);
    return cover;
}

// Only exceptions derived from std::exception are caught and turned into a report.
bool scenewright::attempt(const engine::Action& step, const std::string& failure) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        reportError(failure, error.what());
        return false;
    }
}

// With showDebug set this returns while the alert is still open, so callers carry on: loadScene
// gives up, but finishChange completes its swap. The exit is captured by value because the button
// is pressed after this call has ended. The detail goes into the exit text and not into the alert.
void scenewright::reportError(const std::string& text, const std::string& detail) {
    const std::string message = "Scenewright ERROR: " + text;
    const std::string rule(40, '-');
    const engine::Exit exit{1, rule + '\n' + message + '\n' + (detail.empty() ? "" : detail + '\n') + rule};
    if (showDebug)
        engine_.alerts.show(
            {"Scenewright Class - ERROR", message, {"OK"}, [this, exit](int) { engine_.requestExit(exit); }});
    else
        engine_.requestExit(exit);
}

} // namespace coralwend::app
