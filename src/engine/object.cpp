/*
 * Implements the handles through which display objects are changed. Each operation looks its node
 * up afresh and does nothing if there is none. Insertion and destruction keep a group's child list
 * and the child's parent link in step.
 */
#include "engine/object.h"

#include "engine/node.h"

#include <algorithm>

namespace coralwend::engine {

Node* Object::node() const {
    if (!stage_)
        return nullptr;
    const Stage::Slot& slot = stage_->slots_[slot_];
    // A handle of generation 3 finds nothing in a slot that has moved on to generation 4, even if
    // another object lives there.
    return slot.generation == generation_ ? slot.node.get() : nullptr;
}

Object::Access Object::properties() const {
    Node* self = node();
    return Access{self ? &self->properties : nullptr};
}

bool Object::isGroup() const {
    const Node* self = node();
    return self && self->isGroup;
}

Object Object::parent() const {
    const Node* self = node();
    return self ? self->parent : Object{};
}

std::vector<Object> Object::children() const {
    const Node* self = node();
    // A copy, so the caller may raise or destroy children while looping over it.
    return self ? self->children : std::vector<Object>{};
}

void Object::insert(Object child) const {
    Node* moved = child.node();
    if (!moved || !isGroup())
        return;
    if (Node* old = moved->parent.node()) {
        // What is raised every frame lies near the top, so the search starts there.
        const auto place = std::find(old->children.rbegin(), old->children.rend(), child);
        // A reverse iterator's `base` lies one element further on, hence the `next`: in a, b, c,
        // finding b gives a `base` at c, and the next one's is b itself.
        old->children.erase(std::next(place).base());
    }
    moved->parent = *this;
    node()->children.push_back(child);
}

void Object::raise() const {
    // Inserting into the same group removes the object first and then appends it. Without a parent
    // nothing happens.
    parent().insert(*this);
}

void Object::destroy() const {
    const Node* self = node();
    if (!self)
        return;
    // The parent must drop its handle before the node is freed, while the parent link can still be
    // read.
    if (Node* group = self->parent.node())
        std::erase(group->children, *this);
    stage_->free(*this);
}

void Object::setTouchListener(TouchListener listener) const {
    if (Node* self = node())
        self->touchListener = std::move(listener);
}

void Object::setTapListener(TapListener listener) const {
    if (Node* self = node())
        self->tapListener = std::move(listener);
}

void Object::setSpriteListener(SpriteListener listener) const {
    if (Node* self = node(); self && self->sprite)
        self->sprite->listener = std::move(listener);
}

void Object::play() const {
    Node* self = node();
    if (!self || !self->sprite || self->sprite->startedAt)
        return;
    self->sprite->startedAt = stage_->system_.now();
    self->frame = self->sprite->sequence.frames.front();
    stage_->playing_.push_back(*this);
    // Copied, since the listener may replace itself or destroy the object while it runs.
    if (const SpriteListener listener = self->sprite->listener)
        listener(SpritePhase::began);
}

void Object::setText(const std::string& text) const {
    if (Node* self = node(); self && self->text) {
        self->text->text = text;
        stage_->renderText(*self);
    }
}

void Object::setFontSize(double size) const {
    if (Node* self = node(); self && self->text) {
        self->text->size = size;
        stage_->renderText(*self);
    }
}

} // namespace coralwend::engine
