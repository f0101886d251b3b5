#include "app/language.h"

#include <algorithm>

namespace coralwend::app {
namespace {

/// Chinese is told apart by script: Android names the region, the others name the script ("zh-Hans_CN").
std::string rawLanguage(const engine::SystemInfo& system) {
    const std::string& identifier = system.localeIdentifier;
    if (system.platformName == "Android") {
        if (identifier == "zh_CN")
            return "zh-Hans";
        if (identifier == "zh_TW")
            return "zh-Hant";
    }
    constexpr std::size_t scriptStart = 3;
    if (system.localeLanguage == "zh" && identifier.size() > scriptStart)
        return "zh-" + identifier.substr(scriptStart, 4);
    return system.localeLanguage;
}

std::string verifyTextLang(const std::string& code) {
    if (code == "pt-PT" || code == "pt-BR")
        return "pt";
    return std::ranges::find(languages, code) == languages.end() ? "en" : code;
}

} // namespace

std::string chooseLanguage(const engine::SystemInfo& system) {
    return verifyTextLang(rawLanguage(system));
}

} // namespace coralwend::app
