#pragma once

#include "board/figures.h"
#include "engine/engine.h"

#include <map>

namespace coralwend::board {

/// The scene that takes the finished picture's place. It is built hidden, and this is all that a motion
/// sees of the board. An element that the puzzle does not build ignores whatever is asked of it.
class LivingPicture {
public:
    LivingPicture(engine::Engine& engine, engine::Object scenegroup, const puzzlecontent& content);

    /// Lets the drawing orders name one of the board's own objects.
    void include(Element element, engine::Object object) { actors_[element].objects = {object}; }
    void raise(Element element) const;
    void raise(const Order& order) const;

    /// Shows the scene and starts its smoke and snow.
    void comeAlive();
    /// One frame of the motions and of the creatures' fidgeting.
    void step();

    /// The body of a creature or a vehicle.
    engine::Object body(Element element) const { return actor(element).body; }
    void move(Element element, engine::Point step) const;
    void turn(Element element, double degrees) const;
    void turnWheels(Element element, double degrees) const;
    void setVisible(Element element, bool visible) const;

private:
    struct Actor {
        std::vector<engine::Object> objects; ///< Bottom to top.
        engine::Object body;
        std::vector<engine::Object> wheels;
        std::vector<engine::Object> idleParts;
    };

    void build(const Member& member);
    static void enliven(Actor& creature, const creaturekind& kind);
    const Actor& actor(Element element) const;
    void idleroll();

    engine::Engine& engine_;
    engine::Object scenegroup_;
    Cast members_;
    std::vector<Motion> motions_;
    std::map<Element, Actor> actors_;
};

} // namespace coralwend::board
