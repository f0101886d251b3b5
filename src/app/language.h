#pragma once

#include "engine/platform.h"

#include <array>
#include <string>
#include <string_view>

namespace coralwend::app {

inline constexpr std::array<std::string_view, 17> languages{
    "en", "fr", "it", "de", "es", "pt", "zh-Hans", "zh-Hant", "ja",
    "ko", "sv", "da", "nl", "nb", "fi", "ru",      "ar",
};

/// The one of `languages` that a device with this locale plays in.
std::string chooseLanguage(const engine::SystemInfo& system);

} // namespace coralwend::app
