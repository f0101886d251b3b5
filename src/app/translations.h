#pragma once

#include <array>
#include <span>
#include <string_view>

namespace coralwend::app {

/// One text in every language. Its key is its English wording.
struct Translations {
    struct Text {
        std::string_view code;
        std::string_view text; ///< UTF-8.
    };

    std::string_view key;
    /// Each of `languages` but English, whose text is the key, and "pt-PT" as well, which the game never
    /// plays in: a European Portuguese locale gets "pt".
    std::array<Text, 17> texts;
};

std::span<const Translations> translations();

/// Empty where the key or the code is missing: no language stands in for another.
std::string_view translation(std::string_view key, std::string_view code);

} // namespace coralwend::app
