/*
 * Describes engines and cars as an image plus wheel offsets, and turns such a description into
 * figures on the board. vehicle() places the body first and the wheels after it. smokeOf() relies
 * on that order to find the body, and hangs the smoke at the funnel's offset times the body's
 * scale.
 */
#include "scenes/vehicles.h"

#include "scenes/effects.h"

#include <cmath>

namespace coralwend::scenes {

using board::Element;
using engine::Point;

namespace {

constexpr engine::Size wheelSize{54, 53};
constexpr Point blueFunnel{43, -71};
constexpr Point orangeFunnel{-37, -80};

std::vector<Wheel> freightWheels() {
    return {{{-97, 76}}, {{-55, 76}}, {{65, 76}}, {{107, 76}}};
}

} // namespace

vehiclekind blueEngine(std::string image) {
    return {
        Element::blueengine, std::move(image), {208, 163}, {{{-43, 46}, true}, {{45, 40}}, {{8, 40}}}, true};
}

vehiclekind orangeEngine() {
    return {
        Element::orangeengine, "engineorange.png", {196, 174}, {{{-37, 42}, true}, {{51, 36}}, {{14, 36}}}};
}

vehiclekind blueCar(std::string image, double axleY) {
    return {Element::bluecar,
            std::move(image),
            {205, 174},
            {{{-104, axleY}}, {{-62, axleY}}, {{58, axleY}}, {{99, axleY}}}};
}

vehiclekind orangeCar() {
    return {Element::orangecar, "carorange.png", {208, 174}, freightWheels()};
}

vehiclekind boxCar() {
    return {Element::boxcar, "boxcar.png", {230, 174}, freightWheels()};
}

vehiclekind flatbedCar() {
    return {Element::flatbedcar, "flatbedcar.png", {208, 174}, freightWheels()};
}

board::Member vehicle(const vehiclekind& kind, Point position, Point scale, double wheelScale) {
    board::Member placed{.element = kind.element, .figures = {{kind.image, kind.size, position, scale}}};
    // The blue engine's front wheel is listed at x = -43 but belongs on the right when the scale
    // is 1, so the sign is flipped and the wheel lands at +43.
    const double facing = kind.mirrorsWheels ? -scale.x : scale.x;
    for (const Wheel& wheel : kind.wheels) {
        const double size = wheel.leading ? scale.y : wheelScale;
        const Point own{std::copysign(size, facing), size};
        placed.figures.push_back({"wheel.png", wheelSize, position + wheel.offset * own, own, true});
    }
    return placed;
}

board::Member smokeOf(const board::Member& locomotive) {
    const board::Figure& body = locomotive.figures.front();
    // Every element but the blue engine gets the orange smoke, so only engines should be passed
    // in.
    if (locomotive.element == Element::blueengine)
        return funnelsmoke(Element::bluesmoke, "Smoke1", body.position + blueFunnel * body.scale);
    return funnelsmoke(Element::orangesmoke, "Smoke2", body.position + orangeFunnel * body.scale);
}

} // namespace coralwend::scenes
