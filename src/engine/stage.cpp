// Making, animating and destroying display objects. How they are seen is in stageview.cpp.

#include "engine/stage.h"

#include "engine/node.h"

#include <utility>

namespace coralwend::engine {

Stage::Stage(Graphics& graphics, const System& system)
    : graphics_(graphics), system_(system), images_(graphics) {
    // In this order, since a new group goes into the root once there is one.
    overlay_ = newGroup();
    // The overlay was made while `root_` was still empty, so it has no parent. Made after the
    // root, it would become its child and be drawn twice, once within each group.
    root_ = newGroup();
}

// Defined here because destroying the slots needs the complete `Node` type, which stage.h does not
// include.
Stage::~Stage() = default;

// Reuses the slot freed last, and adds one only when none is free. The handle carries the slot's
// generation: once slot 3 is freed at generation 0, its next object is (3, 1), which an old handle
// (3, 0) does not match.
Object Stage::newObject() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[index].node = std::make_unique<Node>();
    const Object object{this, index, slots_[index].generation};
    root_.insert(object);
    return object;
}

void Stage::free(Object object) {
    Slot& slot = slots_[object.slot_];
    // The node is held here so that its list of children outlives the recursion below. The object
    // is not taken out of its parent's list, which is left to the caller.
    const std::unique_ptr<Node> node = std::move(slot.node);
    ++slot.generation;
    freeSlots_.push_back(object.slot_);
    for (const Object child : node->children)
        free(child);
}

Object Stage::newGroup() {
    const Object group = newObject();
    group.node()->isGroup = true;
    return group;
}

Object Stage::newImage(const std::string& file, Size size, Point position) {
    return newImage(loadImage(file), size, position);
}

Object Stage::newImage(const Image& image, Size size, Point position) {
    const Object object = newObject();
    object.node()->image = image;
    object->size = size;
    object->position = position;
    return object;
}

Object Stage::newSprite(const std::string& file, const Sheet& sheet, Sequence sequence) {
    // An empty sequence or a frame number outside the sheet throws before any object is made. The
    // sprite takes the size of the untrimmed canvas, so trimming does not change its box.
    const int first = sequence.frames.at(0);
    const Object sprite = newImage(file, sheet.frame(first).canvas);
    sprite.node()->frame = first;
    sprite.node()->sprite = Sprite{.sheet = &sheet, .sequence = std::move(sequence)};
    return sprite;
}

std::vector<Object> Stage::newMaskedImages(const std::string& picture, const Sheet& sheet,
                                           const std::vector<Mask>& masks) {
    std::vector<Stencil> stencils;
    // Mask number i belongs to frame number i. More masks than frames throws here, before anything
    // is cut, which is why the loop below can index the frames unchecked.
    for (std::size_t i = 0; i < masks.size(); ++i)
        stencils.push_back({masks[i].file, sheet.frames.at(i).rect.centre() + masks[i].offset});
    std::vector<Cutout> cutouts = graphics_.cutOut(picture, stencils);

    std::vector<Object> images;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        Cutout& cutout = cutouts[i];
        const Rect& frame = sheet.frames[i].rect;
        // From the frame's top-left corner to the cutout's. For a frame at x 100 and 50 wide, a
        // mask offset of 5 puts the centre at 130; a mask 40 wide then starts at 110, an offset of
        // 10. It is negative where the mask sticks out on the left or top.
        const Point offset =
            stencils[i].centre - Point{cutout.width / 2.0, cutout.height / 2.0} - frame.origin();
        const Image image{picture, std::make_shared<const Texture>(graphics_, cutout.texture)};
        Node& node = *images.emplace_back(newImage(image, frame.size())).node();
        node.frame = static_cast<int>(i) + 1;
        node.masking = Masking{masks[i].file, std::move(cutout), offset};
    }
    return images;
}

Object Stage::newRectangle(Rect rect, Color color, double cornerRadius) {
    // Without rounded corners the texture stays null, and `flatten` passes it on as
    // `TextureId::none`.
    Image shape;
    if (cornerRadius > 0)
        shape.texture = std::make_shared<const Texture>(
            graphics_, graphics_.makeRoundedRectangle(rect.size(), cornerRadius));
    const Object rectangle = newImage(shape, rect.size(), rect.centre());
    rectangle->color = color;
    return rectangle;
}

Object Stage::newText(const std::string& text, const std::string& font, double size, double wrapWidth) {
    const Object object = newObject();
    object.node()->text = TextRequest{text, font, size, language_, wrapWidth};
    renderText(*object.node());
    return object;
}

void Stage::renderText(Node& node) {
    // `node.text` must be set. The object takes its size from the finished text, because wrapping
    // and font decide it.
    const TextImage made = graphics_.makeText(*node.text);
    node.image.texture = std::make_shared<const Texture>(graphics_, made.texture);
    node.properties.size = made.size;
}

void Stage::animateSprites() {
    const Time now = system_.now();
    std::vector<Object> ended;
    std::erase_if(playing_, [&](Object object) {
        Node* node = object.node();
        if (!node)
            return true;
        const Sequence& sequence = node->sprite->sequence;
        // Everything in `playing_` must be a sprite with a start time, since neither is checked
        // here.
        const Time elapsed = now - *node->sprite->startedAt;
        if (elapsed < sequence.duration * sequence.passes) {
            // Multiplying before the whole-number division keeps the step exact. With 4 frames in
            // 3000 ticks, 1600 ticks give 6400 / 3000 = step 2; in a second pass, 3800 ticks give
            // step 5, which wraps to 1.
            const auto step = elapsed * std::ssize(sequence.frames) / sequence.duration;
            node->frame = sequence.frames[static_cast<std::size_t>(step) % sequence.frames.size()];
            return false;
        }
        node->frame = sequence.frames.back();
        node->sprite->startedAt.reset();
        ended.push_back(object);
        return true;
    });
    // Listeners run after the sweep, when they can no longer disturb `playing_`, and after
    // `startedAt` is cleared, so that a restart is not wiped out. Each node is looked up again
    // because an earlier listener may have destroyed it.
    for (const Object object : ended) {
        const Node* node = object.node();
        if (const SpriteListener listener = node ? node->sprite->listener : nullptr)
            listener(SpritePhase::ended);
    }
}

// A listener runs from a copy, since it may remove itself or destroy its object.

bool Stage::deliver(Object object, const Touch& touch) {
    const Node* node = object.node();
    const TouchListener listener = node ? node->touchListener : nullptr;
    return listener && listener(touch);
}

bool Stage::deliverTap(Object object, Point point) {
    const Node* node = object.node();
    const TapListener listener = node ? node->tapListener : nullptr;
    return listener && listener(point);
}

} // namespace coralwend::engine
