// A puzzle's picture is the first moment of its living picture, so nothing jumps when the last piece lands.

#include "bake/drawing.h"
#include "bake/files.h"
#include "bake/jobs.h"
#include "board/figures.h"
#include "scenes/puzzles.h"

#include <algorithm>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Size;

/// The room for the picture in the middle of a thumbnail and of the settings panel's sample.
constexpr Size thumbnailWindow{170, 126};
constexpr Size settingsWindow{158, 131.5};
constexpr const char* settingsPanel = "interface/blankpuz.svg";
/// The puzzle whose picture the settings panels show, as "puz2set.jpg".
constexpr int puzzleInSettings = 2;

Rect whole(const Bitmap& image) {
    return {0, 0, image.units().width, image.units().height};
}

fs::path finestFile(const fs::path& assets, const std::string& image) {
    return assets / resolutionsOf(image).front();
}

/// Where a figure's pixels lie in its image and where they go, from its centre and before it is scaled.
struct Placement {
    std::optional<Rect> from; ///< Nothing for the whole image.
    Rect to;
};

Placement placementOf(const board::Figure& figure) {
    if (!figure.sheet)
        return {std::nullopt, Rect::around({}, figure.size)};
    const auto& [rect, offset, canvas] = figure.sheet->frame(figure.frame);
    return {rect, {offset.x - canvas.width / 2, offset.y - canvas.height / 2, rect.width, rect.height}};
}

Bitmap compose(const std::vector<board::Figure>& figures, const fs::path& assets) {
    Bitmap picture{art::pictureArea.size()};
    for (const board::Figure& figure : figures) {
        const Pen pen = picture.pen();
        const engine::Point centre = figure.position - art::pictureArea.origin();
        cairo_translate(pen.get(), centre.x, centre.y);
        cairo_scale(pen.get(), figure.scale.x, figure.scale.y);
        const Bitmap image = readImage(finestFile(assets, figure.image));
        const auto [from, to] = placementOf(figure);
        paint(pen.get(), image, from.value_or(whole(image)), to);
    }
    return picture;
}

/// How much of the picture's top can go before a creature is cut.
double headroomOf(const std::vector<board::Figure>& figures) {
    double headroom = art::pictureArea.height;
    for (const board::Figure& figure : figures)
        if (figure.sheet)
            headroom = std::min(headroom, figure.position.y + placementOf(figure).to.y * figure.scale.y);
    return std::max(headroom, 0.0);
}

/// Fills a window in the middle of `card` with as much of the picture as its shape allows.
void fillWindow(Bitmap& card, Size window, const Bitmap& picture, double headroom = 0) {
    const Rect all = whole(picture);
    const double zoom = std::max(window.width / all.width, window.height / all.height);
    Rect shown = Rect::around(all.centre(), {window.width / zoom, window.height / zoom});
    shown.y = std::min(shown.y, headroom);
    paint(card.pen().get(), picture, shown, Rect::around(whole(card).centre(), window));
}

Bitmap thumbnail(const Bitmap& picture, double headroom, const fs::path& artwork) {
    const Bitmap frame = renderDrawing(artwork / thumbnailFrame);
    Bitmap card{frame.units()};
    fillWindow(card, thumbnailWindow, picture, headroom);
    paint(card.pen().get(), frame, whole(frame), whole(card));
    return card;
}

Bitmap settingsSample(const Bitmap& picture, const fs::path& artwork) {
    Bitmap card = renderDrawing(artwork / settingsPanel);
    fillWindow(card, settingsWindow, picture);
    return card;
}

/// Makes the image `name` from a puzzle's picture.
Job pictureJob(const std::string& name, const std::vector<board::Figure>& figures, const fs::path& assets,
               std::vector<fs::path> drawings, const std::function<Bitmap(Bitmap)>& finish) {
    Job job{.subject = name,
            .inputs = std::move(drawings),
            .outputs = resolutionsOf(name),
            .make = [=](const fs::path& folder) {
                writeResolutions(folder, name, finish(compose(figures, folder)));
            }};
    job.dependOn(art::pictureArea);
    for (const board::Figure& figure : figures) {
        const auto [from, to] = placementOf(figure);
        job.inputs.push_back(finestFile(assets, figure.image));
        job.dependOn(from.value_or(Rect{}));
        job.dependOn(to);
        job.dependOn(figure.position);
        job.dependOn(figure.scale);
    }
    return job;
}

} // namespace

std::vector<Job> pictureJobs(const fs::path& artwork, const fs::path& assets) {
    std::vector<Job> jobs;
    int number = 0;
    for (const board::puzzlecontent* puzzle : scenes::allPuzzles()) {
        const std::vector<board::Figure> figures = board::stillPicture(*puzzle);
        const std::string shortName = "puz" + std::to_string(++number);
        jobs.push_back(pictureJob(puzzle->picture + ".jpg", figures, assets, {},
                                  [](Bitmap picture) { return picture; }));
        jobs.push_back(pictureJob(
            shortName + ".jpg", figures, assets, withParts(artwork / thumbnailFrame),
            [=](const Bitmap& picture) { return thumbnail(picture, headroomOf(figures), artwork); }));
        if (number == puzzleInSettings)
            jobs.push_back(
                pictureJob(shortName + "set.jpg", figures, assets, withParts(artwork / settingsPanel),
                           [=](const Bitmap& picture) { return settingsSample(picture, artwork); }));
    }
    return jobs;
}

} // namespace coralwend::bake
