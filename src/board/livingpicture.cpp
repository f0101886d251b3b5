/*
 * Keeps the display objects of each element together as one actor, so that drawing orders and
 * motions can address a whole creature or vehicle by its element. The constructor builds the
 * members hidden and stacks them in record order. After that comeAlive reveals them, and step,
 * called once a frame, runs the motions in turn and then the idle rolls.
 */
#include "board/livingpicture.h"

namespace coralwend::board {

using engine::Object;

LivingPicture::LivingPicture(engine::Engine& engine, Object scenegroup, const puzzlecontent& content)
    : engine_(engine), scenegroup_(scenegroup), members_(membersOf(content)), motions_(content.motions) {
    for (const Member& member : members_) {
        build(member);
        raise(member.element);
    }
}

void LivingPicture::build(const Member& member) {
    Actor& built = actors_[member.element];
    // The emitter goes in ahead of the figures. A creature's record should therefore carry none,
    // since enliven expects objects[i] to be the sprite of parts[i].
    if (member.emitter)
        built.objects.push_back(createEmitter(engine_.Particles, *member.emitter));

    const creaturekind* kind = kindOf(member.element);
    for (std::size_t i = 0; i < member.figures.size(); ++i) {
        const Figure& figure = member.figures[i];
        const Object object =
            kind ? engine_.stage.newSprite(figure.image, *figure.sheet, kind->parts[i].sequence)
                 : engine_.stage.newImage(figure.image, figure.size);
        object->position = figure.position;
        object->scale = figure.scale;
        object->visible = false;
        built.objects.push_back(object);
        if (figure.isWheel)
            built.wheels.push_back(object);
    }
    // Needs at least one object, so a member must have a figure or an emitter. For a creature this
    // is only provisional: enliven replaces it with the part named "body".
    built.body = built.objects.front();
    if (kind)
        enliven(built, *kind);
}

void LivingPicture::enliven(Actor& creature, const creaturekind& kind) {
    std::map<std::string_view, Object> named;
    for (std::size_t i = 0; i < kind.parts.size(); ++i) {
        named[kind.parts[i].name] = creature.objects[i];
        if (kind.parts[i].moves())
            creature.idleParts.push_back(creature.objects[i]);
    }
    creature.body = named["body"];
    // While the part named by hidesEyes plays, its frames show an eye of their own, so the
    // separate eyes are hidden at any phase but the end. The listener holds its own copy of the
    // eyes' handle because the map is gone once this method returns.
    named[kind.hidesEyes].setSpriteListener([eyes = named["eyes"]](engine::SpritePhase phase) {
        eyes->visible = phase == engine::SpritePhase::ended;
    });
}

const LivingPicture::Actor& LivingPicture::actor(Element element) const {
    // An element that was not built gets this shared empty actor, so the loops over its objects do
    // nothing, and a lookup adds no entry to the map.
    static const Actor absent;
    const auto found = actors_.find(element);
    return found == actors_.end() ? absent : found->second;
}

void LivingPicture::raise(Element element) const {
    for (const Object object : actor(element).objects)
        scenegroup_.insert(object);
}

void LivingPicture::raise(const Order& order) const {
    for (const Element element : order)
        raise(element);
}

void LivingPicture::comeAlive() {
    // Walks the members and not the actors, so objects that the board added through include() keep
    // their visibility. An emitter is started even if its member waits offstage.
    for (const Member& member : members_) {
        setVisible(member.element, !member.waitsOffstage);
        if (member.emitter)
            engine_.Particles.start(member.emitter->name);
    }
}

void LivingPicture::step() {
    for (const Motion& motion : motions_)
        motion(*this);
    idleroll();
}

void LivingPicture::idleroll() {
    for (const creaturekind& kind : creaturekinds()) {
        const std::vector<Object>& parts = actor(kind.element).idleParts;
        // The roll picks a creature first and then one of its moving parts with equal chances.
        // Stego has odds of 50 and three such parts, so each one starts about once in 150 frames.
        if (!parts.empty() && engine_.random.oneIn(kind.idleOdds))
            parts[engine_.random.index(parts.size())].play();
    }
}

void LivingPicture::move(Element element, engine::Point step) const {
    for (const Object object : actor(element).objects)
        object->position = object->position + step;
}

void LivingPicture::turn(Element element, double degrees) const {
    for (const Object object : actor(element).objects)
        object->rotation += degrees;
}

void LivingPicture::turnWheels(Element element, double degrees) const {
    for (const Object wheel : actor(element).wheels)
        wheel->rotation += degrees;
}

void LivingPicture::setVisible(Element element, bool visible) const {
    for (const Object object : actor(element).objects)
        object->visible = visible;
}

} // namespace coralwend::board
