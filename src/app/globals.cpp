/*
 * Fills the shared state from the platform and gives screens their translated texts and
 * cross-fades. The language is chosen before the stage is told of it.
 */
#include "app/globals.h"

#include "app/language.h"
#include "app/settings.h"
#include "app/translations.h"

#include <utility>

namespace coralwend::app {

Globals::Globals(engine::Engine& host, Store buildStore)
    : engine(host), store(buildStore), language(chooseLanguage(host.platform.system.info())),
      settings(host.platform.documents, "settings"), scenes(host) {
    host.stage.setLanguage(language);
    host.random.reseed(host.platform.system.timeOfDay().count());
    writeSettingsDefaults(settings);
}

std::string Globals::translate(std::string_view key) const {
    return std::string{translation(key, language)};
}

void Globals::changeScene(const std::string& name) {
    scenes.changeScene(name, "crossfade");
}

void Globals::changeSceneAfter(engine::Time delay, std::string name) {
    // The action owns its copy of the name, since the caller's string may be gone by then, but it
    // refers to this object, which must outlive the delay.
    engine.scheduler.after(delay, [this, scene = std::move(name)] { changeScene(scene); });
}

} // namespace coralwend::app
