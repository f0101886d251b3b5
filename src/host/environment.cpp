/*
 * Works out the locale and the folders from environment variables and SDL. `userLocale` yields a
 * raw POSIX name, which `systemInfo` turns into the identifier the game uses.
 */
#include "host/environment.h"

#include "host/sdl.h"

#include <cstdlib>

namespace coralwend::host {
namespace {

namespace fs = std::filesystem;

// Unset and empty look the same to the callers.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string userLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // From ":de:en" this takes "de": the start is 1, the next colon is at 3. A value that is
        // empty or all colons passes the turn to the next variable.
        const std::string value = variable(name);
        // LANGUAGE is a list, in order of preference.
        if (const std::size_t start = value.find_first_not_of(':'); start != std::string::npos)
            return value.substr(start, value.find(':', start) - start);
    }
    return "C";
}

engine::SystemInfo systemInfo(std::string_view locale) {
    // Drops the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE", and its language
    // "de".
    std::string identifier{locale.substr(0, locale.find_first_of(".@"))};
    if (identifier.empty() || identifier == "C" || identifier == "POSIX")
        identifier = "en_US";
    const std::string language = identifier.substr(0, identifier.find_first_of("_-"));
    // POSIX names a region, where the game goes by the script.
    if (language == "zh" && !identifier.starts_with("zh-Han")) {
        // "zh_TW" becomes "zh-Hant_TW", while "zh_CN" and a bare "zh" get "-Hans". `language` was
        // taken before and stays "zh".
        const bool traditional =
            identifier.ends_with("TW") || identifier.ends_with("HK") || identifier.ends_with("MO");
        identifier.insert(language.size(), traditional ? "-Hant" : "-Hans");
    }
    return {.platformName = SDL_GetPlatform(), .localeLanguage = language, .localeIdentifier = identifier};
}

fs::path assetsFolder() {
    // SDL allocates this string, so `SDL_free` must release it. It can be null, and then the
    // current folder stands in.
    const std::unique_ptr<char, decltype(&SDL_free)> base{SDL_GetBasePath(), SDL_free};
    const fs::path program = base ? base.get() : ".";
    const fs::path beside = program / "assets";
    const fs::path installed = (program / CORALWEND_INSTALLED_ASSETS).lexically_normal();
    // With an error code, a folder that cannot be examined counts as absent instead of ending the
    // search with an exception.
    for (const fs::path& folder : {beside, installed})
        if (std::error_code error; fs::is_directory(folder, error))
            return folder;
    throw std::runtime_error("no assets folder at " + beside.string() + " or " + installed.string());
}

fs::path documentsFolder() {
    // An unset, empty or relative value is passed over in favour of the home folder.
    if (const fs::path data = variable("XDG_DATA_HOME"); data.is_absolute())
        return data / "coralwend";
    const fs::path home = variable("HOME");
    // The empty path is passed on as it is, since `Documents` keeps nothing when given one;
    // appending to it would give a path relative to the current folder.
    return home.empty() ? home : home / ".local/share/coralwend";
}

} // namespace coralwend::host
