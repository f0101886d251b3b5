#pragma once

#include "app/config.h"
#include "app/scenewright.h"
#include "engine/engine.h"
#include "engine/settingsbox.h"

#include <string>
#include <string_view>

namespace coralwend::app {

/// The state that all screens share. Making it settles the language, seeds the random generator and
/// writes the settings defaults.
struct Globals {
    Globals(engine::Engine& host, Store buildStore);

    /// The text with that English key in the player's language.
    std::string translate(std::string_view key) const;
    /// Cross-fades to the scene of that name.
    void changeScene(const std::string& name);
    void changeSceneAfter(engine::Time delay, std::string name);

    engine::Engine& engine;
    const Store store;
    bool googleplus = config::googleplus;
    /// One of `languages`.
    std::string language;
    /// Every key holds a valid value. Numbers are doubles.
    engine::SettingsBox settings;
    /// True for a moment after the back key is pressed outside the title menu.
    bool switchscene = false;
    /// Last, so that the scenes are destroyed before all that they refer to.
    scenewright scenes;
};

} // namespace coralwend::app
