/*
 * Keeps one fixed list of pointers to the twelve puzzle records.
 */
#include "scenes/puzzles.h"

#include "scenes/records.h"

#include <array>

namespace coralwend::scenes {

std::span<const board::puzzlecontent* const> allPuzzles() {
    // Static, because the returned span only points into it.
    static constexpr std::array puzzles{&board::puzzle1, &puzzle2, &puzzle3, &puzzle4,  &puzzle5,  &puzzle6,
                                        &puzzle7,        &puzzle8, &puzzle9, &puzzle10, &puzzle11, &puzzle12};
    return puzzles;
}

} // namespace coralwend::scenes
