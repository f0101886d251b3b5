/*
 * Checks how the host reads the user's language and documents folder from environment variables.
 * Each case sets its variables through a Variables object, which puts the old ones back at the end
 * of the loop's round, so cases do not affect one another.
 */
#include "app/language.h"
#include "host/environment.h"

#include <gtest/gtest.h>

#include <map>

namespace coralwend::tests {
namespace {

/// Sets variables, or unsets them with null, for as long as it lives.
class Variables {
public:
    // Notes each old value before replacing it. A name may be given just once, or the second round
    // would note the new value as the old. The text is copied, since setenv may overwrite what
    // getenv points to.
    Variables(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            before_[name] = old ? std::optional<std::string>{old} : std::nullopt;
            set(name, value);
        }
    }
    ~Variables() {
        for (const auto& [name, value] : before_)
            set(name.c_str(), value ? value->c_str() : nullptr);
    }

private:
    static void set(const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); }

    std::map<std::string, std::optional<std::string>> before_;
};

TEST(HostEnvironment, ChoosesTheLanguage) {
    // Columns left out are null, so those variables are unset. The row for "sv" has all four set
    // and LANGUAGE wins; without it LC_ALL does, then LC_MESSAGES, then LANG. Polish falls back to
    // English, and Chinese is told apart by region: TW and HK give zh-Hant.
    const struct {
        const char *chosen, *lang, *messages, *all, *language;
    } cases[] = {
        {"en"},
        {"en", "C.UTF-8"},
        {"en", "pl_PL.UTF-8"},
        {"de", "de_AT@euro"},
        {"pt", "pt_BR.UTF-8"},
        {"nb", "nb_NO"},
        {"zh-Hans", "zh_CN.UTF-8"},
        {"zh-Hans", "zh"},
        {"zh-Hant", "zh_TW.UTF-8"},
        {"zh-Hant", "zh_HK"},
        {"fr", "de_DE", "fr_FR"},
        {"it", "de_DE", "fr_FR", "it_IT"},
        {"sv", "de_DE", "fr_FR", "it_IT", "sv:en"},
        {"de", "de_DE", "", "", ":"},
    };
    for (const auto& c : cases) {
        const Variables set{
            {"LANG", c.lang}, {"LC_MESSAGES", c.messages}, {"LC_ALL", c.all}, {"LANGUAGE", c.language}};
        EXPECT_EQ(app::chooseLanguage(host::systemInfo(host::userLocale())), c.chosen) << host::userLocale();
    }
}

TEST(HostEnvironment, FindsTheDocumentsFolder) {
    // A relative XDG_DATA_HOME counts as unset, so the folder under HOME is taken.
    const struct {
        const char *data, *home, *folder;
    } cases[] = {
        {"/data", "/home/kim", "/data/coralwend"},
        {nullptr, "/home/kim", "/home/kim/.local/share/coralwend"},
        {"relative", "/home/kim", "/home/kim/.local/share/coralwend"},
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        const Variables set{{"XDG_DATA_HOME", c.data}, {"HOME", c.home}};
        EXPECT_EQ(host::documentsFolder(), c.folder);
    }
}

} // namespace
} // namespace coralwend::tests
