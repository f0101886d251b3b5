#pragma once

#include <cstdint>
#include <random>

namespace coralwend::engine {

/// The same seed gives the same draws with every standard library, which the standard's distributions
/// do not promise.
class Random {
public:
    /// Seeds the generator and discards its first two draws.
    void reseed(std::int64_t seed) {
        generator_.seed(static_cast<std::uint32_t>(seed));
        generator_.discard(2);
    }
    /// From 0, included, to 1, excluded.
    double fraction() { return static_cast<double>(generator_()) / (std::mt19937::max() + 1.0); }
    /// A whole number, both ends included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }
    /// A place in a list of that size.
    std::size_t index(std::size_t size) {
        return static_cast<std::size_t>(fraction() * static_cast<double>(size));
    }
    bool oneIn(int odds) { return between(1, odds) == odds; }

private:
    std::mt19937 generator_;
};

} // namespace coralwend::engine
