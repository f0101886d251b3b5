#include "host/text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <stdexcept>
#include <string_view>

namespace coralwend::host {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
template <class T, auto release = g_object_unref>
using Handle = std::unique_ptr<T, Releaser<release>>;

struct Face {
    std::string_view file;
    /// Faces differ in how much of the em they fill; this brings each to the room that the menus leave it.
    double sizeFactor = 1;
    unsigned index = 0; ///< Within a collection.
    /// Only for the scripts that the font's own faces lack.
    bool fallback = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that it sees is the compiler's own.
    auto operator<=>(const Face&) const = default;
};

/// The face for a language's Han characters: the same code point is drawn differently in each. The
/// collection begins with the Japanese, Korean, simplified Chinese and traditional Chinese forms, in order.
Face hanFace(std::string_view language, double sizeFactor) {
    const unsigned index = language == "ja" ? 0 : language == "ko" ? 1 : language == "zh-Hant" ? 3 : 2;
    return {"NotoSansCJK-Bold.ttc", sizeFactor, index, true};
}

/// The faces that stand for a logical font, best first. Each ends with the same faces for the scripts that
/// the game's own faces lack.
std::vector<Face> facesFor(const engine::TextRequest& request) {
    std::vector<Face> faces;
    if (request.font == "CoolveticaRg-Regular")
        faces = {{"YanoneKaffeesatz-Bold.otf", 1.05}};
    else if (request.font == "PrintBold")
        faces = {{"ComicNeue-Bold.otf", 0.88}, {"Andika-Bold.ttf", 0.78}};
    else
        faces = {{"Andika-Regular.ttf", 0.82}};
    faces.push_back({"NotoSansArabic-Bold.ttf", 0.85, 0, true});
    faces.push_back(hanFace(request.language, 0.9));
    return faces;
}

// In ems. A box is centred on the capitals and not on the ink, so that labels in a row share a baseline.
constexpr double middleOfCapitals = 0.35;
constexpr double lineHeight = 1.25;
/// Content units left clear around the ink for its soft edge.
constexpr double margin = 0.5;

struct Paragraph {
    Handle<PangoLayout> layout;
    engine::Rect box; ///< In the layout's coordinates, which are content units.
};

engine::Rect toRect(const PangoRectangle& r) {
    return {pango_units_to_double(r.x), pango_units_to_double(r.y), pango_units_to_double(r.width),
            pango_units_to_double(r.height)};
}

/// The lines' width and height about the middle of the capitals, grown where the ink and its soft edge reach
/// beyond them, as a tall accent does.
engine::Rect snugBox(PangoLayout* layout, double em) {
    PangoRectangle inkUnits;
    PangoRectangle logicalUnits;
    pango_layout_get_extents(layout, &inkUnits, &logicalUnits);
    const engine::Rect ink = toRect(inkUnits);
    const engine::Rect logical = toRect(logicalUnits);

    const Handle<PangoLayoutIter, pango_layout_iter_free> line{pango_layout_get_iter(layout)};
    const double firstBaseline = pango_units_to_double(pango_layout_iter_get_baseline(line.get()));
    double lastBaseline = firstBaseline;
    while (pango_layout_iter_next_line(line.get()))
        lastBaseline = pango_units_to_double(pango_layout_iter_get_baseline(line.get()));

    const engine::Point centre{logical.centre().x,
                               (firstBaseline + lastBaseline) / 2 - middleOfCapitals * em};
    engine::Point reach{logical.width / 2, (lastBaseline - firstBaseline + lineHeight * em) / 2};
    if (ink.width > 0) {
        reach.x = std::max({reach.x, centre.x - ink.x + margin, ink.right() - centre.x + margin});
        reach.y = std::max({reach.y, centre.y - ink.y + margin, ink.bottom() - centre.y + margin});
    }
    return engine::Rect::around(centre, {2 * reach.x, 2 * reach.y});
}

} // namespace

/// Opens a face only when a text needs one of its letters: most players never load the large CJK file.
class Typesetter::Fonts {
public:
    explicit Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
        // Otherwise Pango has Fontconfig read the system's configuration and fonts, which takes long.
        const Handle<FcConfig, FcConfigDestroy> empty{FcConfigCreate()};
        FcConfigSetCurrent(empty.get());
    }

    Paragraph layOut(const engine::TextRequest& request) {
        const Handle<char, g_free> text{g_utf8_make_valid(request.text.c_str(), -1)};
        const std::vector<Face> faces = facesNeeded(text.get(), facesFor(request));
        PangoContext* context = contextFor(faces);
        pango_context_set_language(context, pango_language_from_string(request.language.c_str()));

        // A fallback is there for the text's script, so it draws most of the letters and sets the size.
        const double em = request.size * faces.back().sizeFactor;
        const Handle<PangoFontDescription, pango_font_description_free> font{pango_font_description_new()};
        pango_font_description_set_family(font.get(), familiesOf(faces).c_str());
        pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);

        Handle<PangoLayout> layout{pango_layout_new(context)};
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.get(), -1);
        const Handle<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
        pango_attr_list_insert(attributes.get(),
                               pango_attr_line_height_new_absolute(pango_units_from_double(lineHeight * em)));
        pango_layout_set_attributes(layout.get(), attributes.get());
        if (request.wrapWidth > 0) {
            pango_layout_set_width(layout.get(), pango_units_from_double(request.wrapWidth));
            pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
        }
        const engine::Rect box = snugBox(layout.get(), em);
        return {std::move(layout), box};
    }

private:
    FcPattern* pattern(const Face& face) {
        auto& known = patterns_[{face.file, face.index}];
        if (!known) {
            const std::string file = (folder_ / face.file).string();
            int count = 0;
            known.reset(
                FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), face.index, nullptr, &count));
            if (!known)
                throw std::runtime_error("cannot read the font " + file);
        }
        return known.get();
    }

    bool covers(const Face& face, gunichar letter) {
        FcCharSet* letters = nullptr;
        return FcPatternGetCharSet(pattern(face), FC_CHARSET, 0, &letters) == FcResultMatch &&
               FcCharSetHasChar(letters, letter);
    }

    /// The best of the font's own faces that has every letter of the text; failing that, the first of the
    /// faces and those that have a letter which the better ones lack.
    std::vector<Face> facesNeeded(const char* text, const std::vector<Face>& faces) {
        std::vector<gunichar> missing;
        for (; *text != '\0'; text = g_utf8_find_next_char(text, nullptr))
            if (const gunichar letter = g_utf8_get_char(text); g_unichar_isgraph(letter))
                missing.push_back(letter);

        // Two alphabets side by side in two of the font's own faces look like two hands.
        for (const Face& face : faces)
            if (!face.fallback &&
                std::ranges::all_of(missing, [&](gunichar letter) { return covers(face, letter); }))
                return {face};

        std::vector<Face> needed;
        for (const Face& face : faces) {
            const auto found = std::erase_if(missing, [&](gunichar letter) { return covers(face, letter); });
            if (found > 0 || needed.empty())
                needed.push_back(face);
        }
        return needed;
    }

    std::string familiesOf(const std::vector<Face>& faces) {
        std::string families;
        for (const Face& face : faces)
            if (FcChar8* name = nullptr;
                FcPatternGetString(pattern(face), FC_FAMILY, 0, &name) == FcResultMatch)
                families.append(families.empty() ? "" : ",").append(reinterpret_cast<const char*>(name));
        return families;
    }

    /// A context that knows these faces and no others.
    PangoContext* contextFor(const std::vector<Face>& faces) {
        if (const auto known = contexts_.find(faces); known != contexts_.end())
            return known->second.get();

        const Handle<FcConfig, FcConfigDestroy> config{FcConfigCreate()};
        FcConfigBuildFonts(config.get());
        for (const Face& face : faces)
            FcFontSetAdd(FcConfigGetFonts(config.get(), FcSetSystem), FcPatternDuplicate(pattern(face)));
        const Handle<PangoFontMap> fontMap{pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)};
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
        Handle<PangoContext> context{pango_font_map_create_context(fontMap.get())};

        // Nothing snaps to pixels, so one layout serves every resolution.
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
        return contexts_.emplace(faces, std::move(context)).first->second.get();
    }

    std::filesystem::path folder_;
    std::map<std::pair<std::string_view, unsigned>, Handle<FcPattern, FcPatternDestroy>> patterns_;
    std::map<std::vector<Face>, Handle<PangoContext>> contexts_;
};

Typesetter::Typesetter(std::filesystem::path fontsFolder) : fontsFolder_(std::move(fontsFolder)) {}

Typesetter::~Typesetter() = default;

Typesetter::Fonts& Typesetter::fonts() {
    if (!fonts_)
        fonts_ = std::make_unique<Fonts>(fontsFolder_);
    return *fonts_;
}

engine::Size Typesetter::measure(const engine::TextRequest& request) {
    return fonts().layOut(request).box.size();
}

bool Typesetter::canDraw(const engine::TextRequest& request) {
    return pango_layout_get_unknown_glyphs_count(fonts().layOut(request).layout.get()) == 0;
}

Coverage Typesetter::rasterise(const engine::TextRequest& request, double pixelsPerUnit) {
    const auto [layout, box] = fonts().layOut(request);
    const auto pixels = [&](double units) {
        return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    };
    Coverage coverage{pixels(box.width), pixels(box.height)};

    const Handle<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, coverage.width, coverage.height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("no room to draw the text \"" + request.text + '"');
    if (box.width > 0 && box.height > 0) {
        const Handle<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};
        cairo_scale(cairo.get(), coverage.width / box.width, coverage.height / box.height);
        cairo_move_to(cairo.get(), -box.x, -box.y);
        // As outlines, which keep their spacing at any scale and leave no glyph images behind in a cache.
        pango_cairo_layout_path(cairo.get(), layout.get());
        cairo_fill(cairo.get());
    }
    cairo_surface_flush(surface.get());

    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < coverage.height; ++y, row += cairo_image_surface_get_stride(surface.get()))
        coverage.alpha.insert(coverage.alpha.end(), row, row + coverage.width);
    return coverage;
}

} // namespace coralwend::host
