#pragma once

#include "engine/screen.h"

#include <charconv>
#include <optional>
#include <span>
#include <string_view>

namespace coralwend::host {

struct Options {
    engine::Size size = engine::Screen{}.pixels;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

inline constexpr std::string_view usage = R"(Usage: coralwend [OPTION]...
Dinosaur and steam-train jigsaws for young children.

  --size WxH     the size of the window (default 960x640)
  --fullscreen   fill the screen
  --help         show this text
  --version      show the version
)";

/// `arguments` are those after the program's name. Throws at a bad one.
Options parseOptions(std::span<const char* const> arguments);
/// "960x640". Throws unless both are numbers that a window can have.
engine::Size parseSize(std::string_view text);

/// The number that is the whole of `text`.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional{number} : std::nullopt;
}

} // namespace coralwend::host
