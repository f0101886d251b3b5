#pragma once

#include "engine/settingsbox.h"

namespace coralwend::app {

/// Readies the box for a launch and saves it. A value of the wrong type or out of range counts as absent
/// and gets its default, so that no screen has to doubt what it reads.
void writeSettingsDefaults(engine::SettingsBox& settings);

} // namespace coralwend::app
