/*
 * Describes the baking of the assets as a list of jobs, each with its subject, its outputs and a
 * function that makes them, and for drawings also the input files. Building the list renders
 * nothing; drawings are rendered and sounds synthesised only when a job's make function is called
 * with the assets folder. Plain drawings become one picture each, while the frames of a creature
 * are rendered one by one and packed into a sheet.
 */
#include "bake/jobs.h"

#include "bake/drawing.h"
#include "bake/files.h"
#include "board/creatures.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;

/// Fainter than this, of 255, is the last trace of a blur and not ink.
constexpr unsigned faintestInk = 4;

/// "Brachiosaurus head 1" is drawn by the group "brachiosaurus-head-1".
std::string groupFor(std::string frameName) {
    for (char& letter : frameName)
        letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return frameName;
}

// Only the kept rectangle reaches the sheet, so ink outside it would be cut off without a word.
void checkInkInside(const Bitmap& canvas, const engine::Rect& kept, const std::string& group) {
    // Tests the centre of each pixel, in units: x = 7 gives 7.5 / 4 = 1.875. A centre never falls
    // on an edge that lies at a whole unit. The message names the whole unit, here 1.
    for (int y = 0, height = canvas.height(), width = canvas.width(); y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (canvas.alpha(x, y) >= faintestInk &&
                !kept.contains(engine::Point{x + 0.5, y + 0.5} * (1.0 / finestFactor)))
                throw std::runtime_error(group + " has ink outside its frame's rectangle, at " +
                                         std::to_string(x / finestFactor) + ", " +
                                         std::to_string(y / finestFactor));
}

Bitmap packSheet(const fs::path& drawing, const art::sheetdescriptor& descriptor) {
    Bitmap sheet{descriptor.sheet.size};
    // Each frame is a group of the same drawing, rendered on the full canvas and then copied to
    // its place on the sheet.
    for (const auto& [name, number] : descriptor.frameIndex) {
        const engine::framerect& frame = descriptor.sheet.frame(number);
        const std::string group = groupFor(name);
        const Bitmap canvas = renderDrawing(drawing, group);
        // The frame's offset is measured on this canvas, so with another size the wrong part would
        // be cut out.
        if (canvas.units() != frame.canvas)
            throw std::runtime_error("its size is not that of the sheet's canvas");
        // As large as the frame's place on the sheet, so paint moves the pixels without stretching
        // them.
        const engine::Rect kept{frame.offset.x, frame.offset.y, frame.rect.width, frame.rect.height};
        checkInkInside(canvas, kept, group);
        paint(sheet.pen().get(), canvas, kept, frame.rect);
    }
    return sheet;
}

} // namespace

Job imageJob(const fs::path& drawing) {
    // The drawing itself asks for a JPEG with this attribute. It is read now and not in make,
    // because the names of the outputs depend on it.
    const bool jpeg = readFile(drawing).find("data-format=\"jpg\"") != std::string::npos;
    const std::string name = drawing.stem().string() + (jpeg ? ".jpg" : ".png");
    return {.subject = drawing,
            .inputs = withParts(drawing),
            .outputs = resolutionsOf(name),
            .make = [=](const fs::path& assets) { writeResolutions(assets, name, renderDrawing(drawing)); }};
}

Job creatureJob(const fs::path& drawing, const art::sheetdescriptor& descriptor) {
    const std::string name = drawing.stem().string() + ".png";
    // The function holds its own copies of the path, the name and the descriptor, so it can run
    // after this call has returned.
    Job job{.subject = drawing,
            .inputs = withParts(drawing),
            .outputs = resolutionsOf(name),
            .make = [=](const fs::path& assets) {
                writeResolutions(assets, name, packSheet(drawing, descriptor));
            }};
    // The places of the frames come from the descriptor and stand in none of the input files, so
    // the job is told of them separately.
    for (const auto& [frameName, number] : descriptor.frameIndex) {
        const engine::framerect& frame = descriptor.sheet.frame(number);
        job.dependOn(frame.rect);
        job.dependOn({frame.offset.x, frame.offset.y, frame.canvas.width, frame.canvas.height});
    }
    return job;
}

// The function keeps a reference to the sound, so the sound must outlive the job.
Job soundJob(const Sound& sound) {
    // Its only recipe is the baker's own code, on which every job depends.
    return {.subject = std::string{sound.file},
            .outputs = {std::string{sound.file}},
            .make = [&sound](const fs::path& assets) { writeWav(assets / sound.file, sound.synthesise()); }};
}

// The three folders of plain drawings are listed from disk, so a new drawing there gets its job
// without a change here, and a missing folder adds none. A creature gets one only through its
// entry in creaturekinds.
std::vector<Job> sourceJobs(const fs::path& artwork) {
    std::vector<Job> jobs;
    // The slowest first, so that no core is left alone with one at the end.
    for (const char* folder : {"landscapes", "interface", "vehicles"})
        for (const fs::path& drawing : drawingsIn(artwork / folder))
            if (drawing != artwork / thumbnailFrame)
                jobs.push_back(imageJob(drawing));

    // The drawing is found through the texture's name: "trex.png" leads to "creatures/trex.svg".
    for (const board::creaturekind& kind : board::creaturekinds())
        jobs.push_back(
            creatureJob((artwork / "creatures" / kind.texture).replace_extension(".svg"), kind.descriptor));

    for (const int count : art::pieceCounts)
        jobs.push_back(piecesJob(art::layoutFor(count)));
    for (const Sound& sound : gameSounds())
        jobs.push_back(soundJob(sound));
    return jobs;
}

} // namespace coralwend::bake
