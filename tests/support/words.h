#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace coralwend::tests {

/// "trex  stego" gives {"trex", "stego"}, so that a list of names reads as one line.
inline std::vector<std::string> words(const std::string& text) {
    std::istringstream stream{text};
    return {std::istream_iterator<std::string>{stream}, {}};
}

} // namespace coralwend::tests
