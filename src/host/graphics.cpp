/*
 * Keeps pictures, texts and shapes under texture ids and draws lists of quads with SDL. Entries
 * from files hold their texture from the start. Texts and rounded rectangles hold a `rasterise`
 * function instead, which `draw` calls when it first needs the pixels and again after `resize` has
 * dropped them for a new scale. Colours are multiplied by alpha throughout, in bitmaps, tints and
 * blend modes alike, so a change to one of these must be matched in the others.
 */
#include "host/graphics.h"

#include <cmath>

namespace coralwend::host {
namespace {

using engine::Point;
using Corners = std::array<Point, 4>;

// Row by row from the top, so the pixel at (x, y) is bit y * width + x. An alpha of 128 counts as
// opaque, 127 does not.
std::vector<bool> opaquePixels(const Bitmap& mask) {
    constexpr Uint8 halfOpaque = 128;
    std::vector<bool> opaque(static_cast<std::size_t>(mask.width() * mask.height()));
    auto bit = opaque.begin();
    for (int y = 0; y < mask.height(); ++y)
        for (const SDL_Color pixel : mask.row(y))
            *bit++ = pixel.a >= halfOpaque;
    return opaque;
}

/// For colours that are already multiplied by their alpha.
SDL_BlendMode blendMode(engine::Blend blend) {
    // The source is added whole, over what this factor leaves of the colour beneath. A channel of
    // 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255, about 200; with `add` it gives 300,
    // cut off at 255.
    const auto beneath =
        blend == engine::Blend::add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, beneath, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, beneath, SDL_BLENDOPERATION_ADD);
}

// SDL multiplies texture colours by this one, so it too must carry its alpha in every channel.
// Full red at alpha 0.5 becomes red 128 and alpha 128; without that, a fading picture would stay
// too bright.
SDL_Color tint(const engine::Quad& quad) {
    const double alpha = std::clamp(quad.alpha, 0.0, 1.0);
    const auto channel = [&](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    return {channel(quad.color.red), channel(quad.color.green), channel(quad.color.blue), channel(1)};
}

SDL_FPoint toFloats(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The lengths of a parallelogram's top and left sides.
engine::Size sides(const Corners& corners) {
    // Measured along the edges, so a turned quad gives its true size and not that of its bounding
    // box.
    const auto length = [](Point side) { return std::hypot(side.x, side.y); };
    return {length(corners[1] - corners[0]), length(corners[3] - corners[0])};
}

/// Puts an upright text or shape, drawn at the size it was rasterised for, exactly on the screen's pixels.
/// Between them it would be blurred.
void alignToPixels(Corners& corners, engine::Size size) {
    // Rounding starts from the centre, so the shape stays within half a pixel of its place: 101
    // pixels centred on 200.3 would begin at 149.8 and are drawn from 150 to 251.
    const Point centre = (corners[0] + corners[2]) * 0.5;
    const Point first{std::round(centre.x - size.width / 2), std::round(centre.y - size.height / 2)};
    const Point across{size.width, 0};
    const Point down{0, size.height};
    const Point drawn = corners[2] - corners[0];
    // A turned or mirrored quad, or one resized by more than a pixel, keeps its own corners, as
    // snapping would undo its transform.
    if (corners[0].y == corners[1].y && std::abs(drawn.x - size.width) <= 1 &&
        std::abs(drawn.y - size.height) <= 1)
        corners = {first, first + across, first + across + down, first + down};
}

/// The pixels whose centres the full-screen rectangle covers.
SDL_Rect clipRect(const engine::Screen& screen) {
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const Point from = screen.toPixels(engine::fullScreen.origin());
    const Point to = screen.toPixels({engine::fullScreen.right(), engine::fullScreen.bottom()});
    // Edges at 10.4 and 100.6 round to 10 and 101: pixels 10 to 100, whose centres lie between
    // them. The edges are rounded, not the width, and are first cut to the window.
    const int left = whole(std::max(from.x, 0.0));
    const int top = whole(std::max(from.y, 0.0));
    return {left, top, whole(std::min(to.x, screen.pixels.width)) - left,
            whole(std::min(to.y, screen.pixels.height)) - top};
}

} // namespace

Graphics::Graphics(const std::filesystem::path& assets, engine::Screen screen)
    : assets_(assets), screen_(screen), typesetter_(assets / "fonts") {}

// Ids only count up, so an old one never comes to mean another picture.
engine::TextureId Graphics::add(Entry entry) {
    const engine::TextureId id{++lastId_};
    entries_.emplace(id, std::move(entry));
    return id;
}

engine::TextureId Graphics::loadImage(const std::string& file) {
    // A missing or cut-off file throws here, before an id is given out.
    return add({.texture = Texture{EncodedImage::read(assets_ / file)}});
}

std::vector<engine::Cutout> Graphics::cutOut(const std::string& picture,
                                             const std::vector<engine::Stencil>& stencils) {
    const Bitmap whole = Bitmap::load(assets_ / picture);
    // Every file is read before any id is given out, so that a damaged one leaves nothing behind.
    std::vector<Bitmap> masks;
    masks.reserve(stencils.size());
    for (const engine::Stencil& stencil : stencils)
        masks.push_back(Bitmap::load(assets_ / stencil.mask));

    std::vector<engine::Cutout> cutouts;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        Bitmap& mask = masks[i];
        // Size and opacity must be read from the mask now: the next step mixes the picture's alpha
        // into it, and the one after gives the bitmap away.
        cutouts.push_back({.width = mask.width(), .height = mask.height(), .opaque = opaquePixels(mask)});
        mask.fillFrom(whole, stencils[i].centre);
        cutouts.back().texture = add({.texture = Texture{std::move(mask)}});
    }
    return cutouts;
}

engine::TextImage Graphics::makeText(const engine::TextRequest& request) {
    const engine::Size size = typesetter_.measure(request);
    // Holds a copy of the request, because it runs at drawing time, when the caller's may be gone.
    // It also holds `this`, so it must not outlive the object or see it moved.
    const auto rasterise = [this, request](double scale) {
        return Bitmap::white(typesetter_.rasterise(request, scale));
    };
    return {add({.rasterise = rasterise}), size};
}

engine::TextureId Graphics::makeRoundedRectangle(engine::Size size, double radius) {
    // The size and radius scale together: 40 by 20 with radius 5 becomes 100 by 50 with radius
    // 12.5 at a scale of 2.5.
    return add({.rasterise = [=](double scale) {
        return Bitmap::roundedRectangle({size.width * scale, size.height * scale}, radius * scale);
    }});
}

void Graphics::resize(engine::Screen screen) {
    // Compared before `screen_` is replaced. Only entries that can be rasterised again lose their
    // texture; a picture from a file has nothing to rebuild it from.
    if (screen.pixelsPerUnit() != screen_.pixelsPerUnit())
        for (auto& [id, entry] : entries_)
            if (entry.rasterise)
                entry.texture.reset();
    screen_ = screen;
}

void Graphics::forgetReductions() {
    for (auto& [id, entry] : entries_)
        if (entry.texture)
            entry.texture->forgetReductions();
}

void Graphics::draw(SDL_Renderer* renderer, const engine::DrawList& list) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the clip rectangle, so any bars around the game's area turn black as well.
    SDL_RenderClear(renderer);
    const SDL_Rect clip = clipRect(screen_);
    SDL_RenderSetClipRect(renderer, &clip);
    for (const engine::Quad& quad : list)
        draw(renderer, quad);
}

void Graphics::draw(SDL_Renderer* renderer, const engine::Quad& quad) {
    Corners corners;
    std::ranges::transform(quad.corners, corners.begin(), [&](Point p) { return screen_.toPixels(p); });
    const engine::Size drawn = sides(corners);
    // Nothing would show, and the choice of a level below would divide by zero.
    if (drawn.width == 0 || drawn.height == 0)
        return;

    const engine::Rect& source = quad.source;
    const SDL_Color color = tint(quad);
    // Stays null for a quad without a texture, which SDL then fills with the vertex colour alone.
    SDL_Texture* level = nullptr;
    if (quad.texture == engine::TextureId::none) {
        SDL_SetRenderDrawBlendMode(renderer, blendMode(quad.blend));
    } else {
        Entry& entry = entries_.at(quad.texture);
        // An entry without a texture has a `rasterise` function, by the way `add` is called, so
        // this covers both the first drawing and the one after a change of scale.
        if (!entry.texture)
            entry.texture.emplace(entry.rasterise(screen_.pixelsPerUnit()));
        // A picture of 800 by 400 pixels shown whole on 200 by 200 has 4 of its pixels to each
        // screen pixel across and 2 down, so 2 is passed to `level`.
        const engine::Size size = entry.texture->size();
        if (entry.rasterise)
            alignToPixels(corners, size);
        // The lesser of the two: a picture squeezed one way must stay sharp the other way.
        level = entry.texture->level(renderer, std::min(size.width * source.width / drawn.width,
                                                        size.height * source.height / drawn.height));
        // Without a graphics card, not blending a backdrop saves much of a frame's time.
        const bool covers =
            entry.texture->opaque() && color.a == SDL_ALPHA_OPAQUE && quad.blend == engine::Blend::normal;
        // Set for each quad, because SDL keeps the mode with the texture and the next quad to use
        // it may blend differently.
        SDL_SetTextureBlendMode(level, covers ? SDL_BLENDMODE_NONE : blendMode(quad.blend));
    }

    // SDL refuses a quad whose source lies outside the texture, even by a rounding error.
    const Point end{std::min(source.right(), 1.0), std::min(source.bottom(), 1.0)};
    // In the same clockwise order as `corners`, so that each index pairs a screen corner with its
    // own point of the texture.
    const Corners from{{source.origin(), {end.x, source.y}, end, {source.x, end.y}}};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {toFloats(corners[i]), color, toFloats(from[i])};
    // Two triangles that share the diagonal from the top left to the bottom right.
    static constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, level, vertices.data(), vertices.size(), triangles.data(), triangles.size());
}

} // namespace coralwend::host
