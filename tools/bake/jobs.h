#pragma once

// What there is to bake.

#include "art/piecelayout.h"
#include "bake/oven.h"
#include "bake/sounds.h"

namespace coralwend::bake {

/// "star.svg" becomes "star.png", or "star.jpg" if its root says `data-format="jpg"`.
Job imageJob(const std::filesystem::path& drawing);
/// Packs a creature's sheet from the groups of its drawing, which are named after the frames.
Job creatureJob(const std::filesystem::path& drawing, const art::sheetdescriptor& descriptor);
/// The masks and the outline image of one piece count.
Job piecesJob(const art::piecelayout& layout);
/// One of the `gameSounds`.
Job soundJob(const Sound& sound);

/// Everything that is made straight from the sources.
std::vector<Job> sourceJobs(const std::filesystem::path& artwork);
/// The puzzles' pictures and thumbnails, which are put together from the files of the `sourceJobs`.
std::vector<Job> pictureJobs(const std::filesystem::path& artwork, const std::filesystem::path& assets);

/// Laid over each thumbnail, and so no asset of its own.
inline constexpr const char* thumbnailFrame = "interface/thumbframe.svg";

} // namespace coralwend::bake
