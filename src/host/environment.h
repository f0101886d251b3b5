#pragma once

// What the process's surroundings say about language and folders.

#include "engine/platform.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace coralwend::host {

/// The user's POSIX locale name, from the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set.
std::string userLocale();
/// This system, set to a POSIX locale such as "de_DE.UTF-8@euro".
engine::SystemInfo systemInfo(std::string_view locale);

/// Beside the program, or where it was installed. Throws if it is in neither place.
std::filesystem::path assetsFolder();
/// Empty for a user without a home.
std::filesystem::path documentsFolder();

} // namespace coralwend::host
