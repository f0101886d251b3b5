/*
 * Turns SVG drawings into bitmaps with librsvg and lists the files that a picture is made from.
 * renderDrawing loads a drawing, checks its references, its size and the wanted id, and only then
 * draws, so that a mistake in the artwork throws instead of leaving a hole. useOnlyFonts replaces
 * the font configuration of the whole process, so it has to run before the drawings whose text it
 * should govern.
 */
#include "bake/drawing.h"

#include "bake/files.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace coralwend::bake {
namespace {

namespace fs = std::filesystem;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error. The exception copies the message before the owner frees it, and a
// null error gets the general text.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner{error, g_error_free};
    throw std::runtime_error(error ? error->message : "cannot be drawn");
}

/// What a drawing's text points at, by `href="..."` or by `url(...)`.
std::set<std::string> referencesIn(const std::string& text) {
    std::set<std::string> references;
    // From fill="url(#sky)" this takes "#sky". The first opening also matches the end of
    // xlink:href=", so both spellings of a link are found.
    for (const auto& [opening, closing] : {std::pair{std::string_view{"href=\""}, '"'}, {"url(", ')'}})
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            references.insert(text.substr(at, text.find(closing, at) - at));
        }
    return references;
}

/// The renderer skips a symbol or a gradient that it cannot find without a word, which would leave a hole in
/// the picture. It looks up what a part points at in the drawing that uses the part, so the parts' own
/// references are checked against that drawing too.
void checkReferences(RsvgHandle* svg, const fs::path& drawing) {
    std::set<std::string> references = referencesIn(readFile(drawing));
    std::set<std::string> partsRead;
    std::set<std::string> checked;
    while (!references.empty()) {
        const std::string reference = references.extract(references.begin()).value();
        // Merging a part's references can bring back one that was already dealt with; without this
        // check, parts that point at each other would keep the loop going for ever.
        if (!checked.insert(reference).second)
            continue;
        const auto hash = reference.find('#');
        if (hash == std::string::npos)
            throw std::runtime_error("a reference needs the id of what it points at: " + reference);
        // A bare id is looked up in the drawing, even if it was found in the text of a part.
        if (hash == 0) {
            if (!rsvg_handle_has_sub(svg, reference.c_str()))
                throw std::runtime_error("there is no " + reference);
            continue;
        }
        // "parts/wheels.svg#hub" splits into the file "parts/wheels.svg" and the id "hub". The
        // path is taken from the drawing's folder, also when the reference stands in a part.
        const std::string part = reference.substr(0, hash);
        const std::string text = readFile(drawing.parent_path() / part);
        // With both quotes in the search, the id "hub" is not mistaken for "hub2".
        if (text.find("id=\"" + reference.substr(hash + 1) + '"') == std::string::npos)
            throw std::runtime_error("there is no " + reference);
        // Several references may lead into one part, but its own references need collecting only
        // once.
        if (partsRead.insert(part).second)
            references.merge(referencesIn(text));
    }
}

Svg open(const fs::path& drawing) {
    GError* error = nullptr;
    Svg svg{rsvg_handle_new_from_file(fs::absolute(drawing).c_str(), &error), g_object_unref};
    if (!svg)
        fail(error);
    return svg;
}

} // namespace

void useOnlyFonts(const fs::path& folder) {
    // Starts from an empty configuration and not the default one, so no font of the system can
    // stand in for a missing face.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcConfigCreate(), FcConfigDestroy};
    if (!fs::is_directory(folder))
        throw std::runtime_error("there are no fonts in " + folder.string());
    // File by file and sorted: adding the folder would write a cache, and leave ties to the file system's
    // order.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator{folder}, {}))
        FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    FcConfigSetCurrent(config.get());
}

std::vector<fs::path> drawingsIn(const fs::path& folder) {
    std::vector<fs::path> drawings;
    // A missing folder gives an empty list, so withParts also works for a drawing that has no
    // parts folder beside it.
    if (fs::is_directory(folder))
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator{folder}, {}))
            if (file.extension() == ".svg")
                drawings.push_back(file);
    return drawings;
}

std::vector<fs::path> withParts(const fs::path& drawing) {
    // Takes in the whole parts folder, whether or not the drawing uses each symbol.
    std::vector<fs::path> files = drawingsIn(drawing.parent_path() / "parts");
    files.push_back(drawing);
    return files;
}

Bitmap renderDrawing(const fs::path& drawing, const std::string& id) {
    const Svg svg = open(drawing);
    checkReferences(svg.get(), drawing);
    RsvgRectangle canvas{};
    // The call fails if the size cannot be told in pixels. A fraction is refused because the
    // coarsest file has one pixel to a unit: a width of 100.5 would be 402 pixels at the finest
    // resolution, then 201, then 100, and lose a strip.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &canvas.width, &canvas.height) ||
        canvas.width != std::floor(canvas.width) || canvas.height != std::floor(canvas.height))
        throw std::runtime_error("the root element needs a whole width and height");
    const std::string element = '#' + id;
    if (!id.empty() && !rsvg_handle_has_sub(svg.get(), element.c_str()))
        throw std::runtime_error("there is no " + element);

    Bitmap image{engine::Size{canvas.width, canvas.height}};
    // The viewport does the enlarging, 400 pixels for 100 units, so the pen below must stay at
    // scale 1 or the factor would count twice.
    const RsvgRectangle viewport{0, 0, canvas.width * finestFactor, canvas.height * finestFactor};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(svg.get(), image.pen(1).get(), id.empty() ? nullptr : element.c_str(),
                                  &viewport, &error))
        fail(error);
    return image;
}

} // namespace coralwend::bake
