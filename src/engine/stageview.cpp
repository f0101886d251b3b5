// The display list as it is seen: by the host, which draws it, and by a finger.

#include "engine/node.h"

#include <algorithm>

namespace coralwend::engine {
namespace {

/// The part of the object that its texture covers, in the object's own coordinates.
Rect inkOf(const Node& node) {
    const Rect box = node.box();
    if (node.sprite) {
        // A trimmed frame fills only part of the box: with the box at x -20, an offset of 6 and a
        // width of 30, the ink runs from -14 to 16.
        const framerect& frame = node.sprite->sheet->frame(node.frame);
        return {box.x + frame.offset.x, box.y + frame.offset.y, frame.rect.width, frame.rect.height};
    }
    if (const auto& masking = node.masking)
        return {box.x + masking->offset.x, box.y + masking->offset.y,
                static_cast<double>(masking->cutout.width), static_cast<double>(masking->cutout.height)};
    return box;
}

Rect sourceOf(const Node& node) {
    // Texture coordinates run from 0 to 1. A cutout has a texture of its own and is used whole,
    // although its node has a frame number.
    if (!node.sprite)
        return {0, 0, 1, 1};
    const auto [width, height] = node.sprite->sheet->size;
    const Rect& rect = node.sprite->sheet->frame(node.frame).rect;
    // Dividing by the sheet's size in frame units gives the same fractions whichever resolution
    // was loaded: x 50 and width 100 on a sheet 200 wide become 0.25 and 0.5.
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

Rect boundsOf(const std::array<Point, 4>& c) {
    // A turned or mirrored object can have any corner leftmost or topmost, so all four are
    // compared.
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {left, top, right - left, bottom - top};
}

bool covers(const Node& node, Point local) {
    // Without a mask the whole box takes touches, including the trimmed margins of a sprite. With
    // one, the point must lie in the box and on an opaque pixel.
    if (!node.box().contains(local))
        return false;
    if (!node.masking)
        return true;
    const Cutout& cutout = node.masking->cutout;
    const Point pixel = local - inkOf(node).origin();
    // Negative values have to be refused before the casts, which would round -0.5 to pixel 0.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= cutout.width || pixel.y >= cutout.height)
        return false;
    // Rows follow one another: in a cutout 40 wide, the point (3.7, 2.2) is at 2 * 40 + 3 = 83.
    const int index = static_cast<int>(pixel.y) * cutout.width + static_cast<int>(pixel.x);
    return cutout.opaque[static_cast<std::size_t>(index)];
}

} // namespace

/// Calls `visitor(object, node, transform, alpha)` for everything in `group` that shows, bottom to top.
template <class Visitor>
void Stage::visitShown(Object group, const Transform& outer, double alpha, const Visitor& visitor) {
    // The visitor must not add or remove objects, since the lists of children are being walked. A
    // hidden or fully transparent group is skipped with all that it holds, and opacities multiply:
    // 0.5 within 0.5 shows at 0.25.
    for (const Object child : group.node()->children) {
        const Node& node = *child.node();
        const Properties& own = node.properties;
        if (!own.visible || own.alpha <= 0)
            continue;
        const Transform transform = outer * Transform::of(own.position, own.scale, own.rotation);
        if (node.isGroup)
            visitShown(child, transform, alpha * own.alpha, visitor);
        else
            visitor(child, node, transform, alpha * own.alpha);
    }
}

void Stage::flatten(DrawList& list) const {
    list.clear();
    const auto add = [&](Object, const Node& node, const Transform& transform, double alpha) {
        const std::array<Point, 4> corners = transform.corners(inkOf(node));
        // Leaving out what is off the screen keeps the list unchanged while a far-away train rolls on.
        if (!boundsOf(corners).overlaps(fullScreen))
            return;
        const TextureId texture = node.image.texture ? node.image.texture->id() : TextureId::none;
        list.push_back(
            {texture, sourceOf(node), corners, node.properties.color, alpha, node.properties.blend});
    };
    // The list is in drawing order, so the overlay has to come second to lie above the root.
    visitShown(root_, {}, 1, add);
    visitShown(overlay_, {}, 1, add);
}

std::vector<Appearance> Stage::describe() const {
    std::vector<Appearance> shown;
    const auto add = [&](Object object, const Node& node, const Transform& transform, double alpha) {
        Appearance& seen = shown.emplace_back(Appearance{.object = object,
                                                         .image = node.image.file,
                                                         .frame = node.frame,
                                                         .mask = node.masking ? node.masking->file : "",
                                                         .position = transform.origin,
                                                         .scale = {1, 1},
                                                         .alpha = alpha,
                                                         .bounds = boundsOf(transform.corners(node.box()))});
        if (node.text)
            seen.text = node.text->text;
        // Scale and rotation are gathered from the object up through its parents: a scale of 2 in
        // a group at 0.5 gives 1, and turns of 30 and 15 give 45.
        for (Object level = object; level; level = level.parent()) {
            seen.scale = seen.scale * level->scale;
            seen.rotation += level->rotation;
        }
    };
    visitShown(root_, {}, 1, add);
    visitShown(overlay_, {}, 1, add);
    return shown;
}

std::vector<Object> Stage::objectsAt(Object group, Point point) {
    std::vector<Object> found;
    visitShown(group, {}, 1, [&](Object object, const Node& node, const Transform& transform, double) {
        // Each object is tested in its own coordinates, so turned and scaled ones need no special
        // case. The walk begins below `group`, whose own position, scale and rotation are not
        // applied to `point`.
        if (covers(node, transform.undo(point)))
            found.push_back(object);
    });
    std::ranges::reverse(found);
    return found;
}

} // namespace coralwend::engine
