#pragma once

#include "board/puzzlecontent.h"

namespace coralwend::scenes {

struct Wheel {
    engine::Point offset; ///< From the vehicle's centre, before the wheel's scale is applied.
    /// An engine's front wheel has the scale of its engine; every other wheel has one of its own.
    bool leading = false;
};

/// An engine or a car: one image that stands on separate wheels.
struct vehiclekind {
    board::Element element;
    std::string image;
    engine::Size size;
    std::vector<Wheel> wheels;
    bool mirrorsWheels = false;
};

vehiclekind blueEngine(std::string image);
vehiclekind orangeEngine();
vehiclekind blueCar(std::string image, double axleY = 76);
vehiclekind orangeCar();
vehiclekind boxCar();
vehiclekind flatbedCar();

/// The vehicle on its wheels. A wheel's offset is multiplied by the wheel's own scale, so a mirrored wheel
/// stands on the other side.
board::Member vehicle(const vehiclekind& kind, engine::Point position, engine::Point scale,
                      double wheelScale);

/// The smoke at the funnel of a placed engine.
board::Member smokeOf(const board::Member& locomotive);

} // namespace coralwend::scenes
