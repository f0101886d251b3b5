/*
 * Reads the command line into Options, starting from the defaults; a repeated --size replaces the
 * earlier one. An unknown option or a bad size throws std::invalid_argument.
 */
#include "host/options.h"

#include <stdexcept>
#include <string>

namespace coralwend::host {

Options parseOptions(std::span<const char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = arguments[i];
        // The increment consumes the value, so the loop doesn't take it for an option. A missing
        // value becomes empty text, which `parseSize` rejects.
        if (option == "--size")
            options.size = parseSize(++i < arguments.size() ? arguments[i] : "");
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else
            throw std::invalid_argument("unknown option '" + option + "' (try --help)");
    }
    return options;
}

engine::Size parseSize(std::string_view text) {
    constexpr int longestSide = 8192;
    const auto side = [&](std::string_view digits) -> double {
        // Text that isn't wholly a number becomes 0, which the range check refuses.
        const int length = parseNumber<int>(digits).value_or(0);
        if (length < 1 || length > longestSide)
            throw std::invalid_argument("--size takes WxH, each from 1 to " + std::to_string(longestSide) +
                                        ", not '" + std::string{text} + "'");
        return length;
    };
    const std::size_t cross = text.find('x');
    // "960x640" splits at index 3. Without an x, the second side is empty and throws.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

} // namespace coralwend::host
