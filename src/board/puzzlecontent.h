#pragma once

#include "board/presets.h"
#include "board/sceneflags.h"

#include <functional>
#include <optional>

namespace coralwend::board {

class LivingPicture;

/// One image of the living picture, placed by its centre.
struct Figure {
    std::string image;
    engine::Size size;
    engine::Point position;
    engine::Point scale{1, 1};
    bool isWheel = false;
    const engine::Sheet* sheet =
        nullptr; ///< Set for a part of a creature, with the `frame` that it rests on.
    int frame = 0;
};

/// A creature, vehicle, prop or emitter of the living picture.
struct Member {
    Element element;
    /// Of a creature, whose kind gives its figures.
    engine::Point position;
    engine::Point scale{1, 1};
    /// Of a vehicle or a prop, bottom to top.
    std::vector<Figure> figures;
    std::optional<emitterpreset> emitter;
    /// The engine that a car or a rider cannot do without.
    std::optional<Element> pulledBy;
    /// Left hidden at completion, for a motion to bring on.
    bool waitsOffstage = false;
};

/// Members that come together, such as a train with its riders and its smoke.
using Cast = std::vector<Member>;

/// One step for each frame of the celebration. Every visit runs a copy of its own, so it may keep state.
using Motion = std::function<void(LivingPicture&)>;

/// Elements to raise one after the other, so bottom to top. What a puzzle does not build is skipped.
using Order = std::vector<Element>;

struct SoundButton {
    std::string image;
    std::string sound;
};

/// What a puzzle raises on every frame, above the particles.
struct FrameStack {
    Order playing{Element::soundbutton};
    /// Above the stars or bubbles too.
    Order celebrating{Element::frame, Element::backbutton, Element::soundbutton};
};

/// All that tells one puzzle from another.
struct puzzlecontent {
    std::string picture; ///< The base name of its picture files, and the name of its scene.
    std::string backdrop;
    SoundButton soundbutton;
    sceneflags flags;
    std::vector<Cast> cast;
    /// How the creatures and vehicles wait, hidden, above the back button.
    Order startorder{Element::stego,      Element::triceratops,  Element::trex,      Element::brach,
                     Element::apato,      Element::velociraptor, Element::pter,      Element::bluecar,
                     Element::blueengine, Element::orangeengine, Element::orangecar, Element::boxcar,
                     Element::flatbedcar, Element::volcanoplume};
    /// What the last piece raises between the backdrop and the back button.
    Order completionorder;
    FrameStack framestack;
    std::vector<Motion> motions;
};

inline Cast creature(Element kind, engine::Point position, engine::Point scale = {1, 1}) {
    return {{.element = kind, .position = position, .scale = scale}};
}

inline SoundButton roar() {
    return {"dinobutton.png", "dino.wav"};
}

inline SoundButton whistle() {
    return {"steambutton.png", "trainwhistle.wav"};
}

/// Leaves the sound button where completion put it, under the stars, the bubbles and the frame.
inline FrameStack frameAndBackButton() {
    return {.playing = {}, .celebrating = {Element::frame, Element::backbutton}};
}

extern const puzzlecontent puzzle1;

} // namespace coralwend::board
