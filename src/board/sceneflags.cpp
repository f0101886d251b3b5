/*
 * Maps each element to the switch that decides whether the puzzle builds it, which is how
 * membersOf filters a record.
 */
#include "board/sceneflags.h"

namespace coralwend::board {

bool sceneflags::on(Element element) const {
    switch (element) {
    case Element::trex:
        return showtrex;
    case Element::stego:
        return showstego;
    case Element::triceratops:
        return showtriceratops;
    case Element::brach:
        return showbrach;
    case Element::pter:
        return showpter;
    case Element::velociraptor:
        return showvelociraptor;
    case Element::apato:
        return showapato;
    case Element::bluecar:
        return showbluecar;
    case Element::orangecar:
        return showorangecar;
    case Element::boxcar:
        return showboxcar;
    case Element::flatbedcar:
        return showflatbedcar;
    case Element::blueengine:
    // Smoke has no switch of its own: it follows its engine, so the two are built or left out
    // together.
    case Element::bluesmoke:
        return showblueengine;
    case Element::orangeengine:
    case Element::orangesmoke:
        return showorangeengine;
    case Element::volcanoplume:
        return volcanosmoke;
    case Element::snowfall:
        return arcticsnow;
    // Props, the backdrop, the frame and the buttons end up here. So does a new element until it
    // is given a case, which means it counts as on.
    default:
        return true;
    }
}

} // namespace coralwend::board
