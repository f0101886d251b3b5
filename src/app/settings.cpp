/*
 * Brings every stored setting into a valid state at launch. Each value is read, checked by its own
 * predicate and written back, either as it was or as its default, and one save at the end stores
 * the result.
 */
#include "app/settings.h"

#include "art/piecelayout.h"

#include <algorithm>
#include <cmath>

namespace coralwend::app {
namespace {

constexpr double rowStart = 100;
constexpr double launchesCounted = 5;
constexpr double defaultPieceCount = 9;
constexpr double defaultMargin = 40;

// NaN and infinity fail the first test, and a fraction such as 2.5 differs from its floor.
bool isCounter(double value) {
    return std::isfinite(value) && value >= 0 && value == std::floor(value);
}

bool isPieceCount(double value) {
    return std::ranges::any_of(art::pieceCounts, [value](int count) { return count == value; });
}

bool isDistance(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

void writeSettingsDefaults(engine::SettingsBox& settings) {
    const auto number = [&](const char* key, bool (*isValid)(double), double fallback) {
        const auto stored = settings.retrieve<double>(key);
        return stored && isValid(*stored) ? *stored : fallback;
    };

    const double launches = number("pickedad", isCounter, 0);
    // Goes up by one each launch until it reaches 5: a stored 4 becomes 5, and 5 stays.
    settings.store("pickedad", launches < launchesCounted ? launches + 1 : launches);
    settings.store("starcount", number("starcount", isCounter, 0));
    settings.store("numberofpieces", number("numberofpieces", isPieceCount, defaultPieceCount));
    settings.store("margin", number("margin", isDistance, defaultMargin));
    // A stored false is kept; only a missing flag becomes true.
    for (const char* flag : {"adsactive3", "backhelp", "outline"})
        settings.store(flag, settings.retrieve<bool>(flag).value_or(true));
    settings.store("puzzleplace", rowStart); // Every launch opens the row at its start.
    settings.save();
}

} // namespace coralwend::app
