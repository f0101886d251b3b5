/*
 * Makes the motions as closures that change the living picture by a fixed step on each call. They
 * count no frames: where to stop is read back from the position of a member, and only the
 * direction of a tilt or the train's departure is remembered between calls, inside the closure.
 * Trains move through roll(), so members given the same step keep their distances.
 */
#include "scenes/motions.h"

#include "board/livingpicture.h"

namespace coralwend::scenes {

using board::Element;
using board::LivingPicture;
using enum board::Element;

namespace {

/// How far to either side a train runs: well out of sight.
constexpr double endOfLine = 1600;

double xOf(const LivingPicture& scene, Element element) {
    return scene.body(element)->position.x;
}

/// Moves vehicles, riders and smoke along the track. Wheels turn `gearing` degrees for each unit.
void roll(const LivingPicture& scene, std::initializer_list<Element> members, double step,
          double gearing = 1) {
    for (const Element member : members) {
        scene.move(member, {step, 0});
        scene.turnWheels(member, step * gearing);
    }
}

void showPassenger(const LivingPicture& scene, bool visible) {
    for (const Element element : {triceratops, bluesuitcase, plaidsuitcase})
        scene.setVisible(element, visible);
}

/// One step of getting on or off, behind the boxcar. Returns whether the passenger has finished.
bool passengerepisode(const LivingPicture& scene, Passenger passenger) {
    // Between 217 and 222, at 0.04 a frame, the episode takes about 125 frames. The height is read
    // before the move, so the frame that reports the end moves nothing. A boarding passenger is
    // then hidden with the suitcases; an alighting one stays in view.
    constexpr double onPlatform = 217;
    constexpr double onBoard = 222;
    constexpr double step = 0.04;

    const bool boarding = passenger == Passenger::boarding;
    const double y = scene.body(triceratops)->position.y;
    const bool finished = boarding ? y >= onBoard : y <= onPlatform;
    if (!finished)
        scene.move(triceratops, {0, boarding ? step : -step});
    showPassenger(scene, !(boarding && finished));
    return finished;
}

} // namespace

board::Motion pterflight(double step) {
    return [step, tiltingForward = false](LivingPicture& scene) mutable {
        constexpr double endOfSky = 1000;
        constexpr double greatestTilt = 10;
        constexpr double tiltStep = 0.3;

        if (xOf(scene, pter) < endOfSky)
            scene.move(pter, {step, 0});
        const engine::Object body = scene.body(pter);
        // From level, 34 steps of -0.3 reach -10.2, past the limit, and the same frame turns back
        // to -9.9.
        if (!tiltingForward)
            scene.turn(pter, -tiltStep);
        // It turns back within the frame, so it lingers for one frame at the low end.
        if (body->rotation < -greatestTilt)
            tiltingForward = true;
        if (tiltingForward)
            scene.turn(pter, tiltStep);
        if (body->rotation > greatestTilt)
            tiltingForward = false;
    };
}

board::Motion traindeparture() {
    return [](LivingPicture& scene) {
        constexpr double speed = 0.4;
        if (xOf(scene, blueengine) < endOfLine)
            roll(scene, {brach, velociraptor, blueengine, bluecar}, speed);
        roll(scene, {bluesmoke}, speed);
    };
}

board::Motion trainrun(Passenger passenger) {
    const bool stopsatstation = passenger != Passenger::none;
    return [passenger, traindeparted = !stopsatstation](LivingPicture& scene) mutable {
        constexpr double speed = 0.7;
        constexpr double halt = 65;
        constexpr double passengerCovered = 70;

        // Before departure the engine halts near 65: from 600, 765 steps of 0.7 bring it to 64.5.
        if (xOf(scene, orangeengine) > (traindeparted ? -endOfLine : halt))
            roll(scene, {orangeengine, boxcar, flatbedcar, bluecar, stego, brach, orangesmoke}, -speed);
        // The episode starts a few frames before the halt and runs on each frame until it reports
        // the end, which frees the train. With Passenger::none it never runs, so an offstage
        // triceratops is not brought on here.
        if (!traindeparted && xOf(scene, orangeengine) < passengerCovered)
            traindeparted = passengerepisode(scene, passenger);
    };
}

board::Motion crossingrun() {
    return [](LivingPicture& scene) {
        constexpr double speed = 0.3;
        constexpr double engineGearing = 1.25;
        constexpr double carGearing = 2.5;

        // The orange engine's position stands for both trains, since they cover equal distances in
        // opposite directions.
        if (xOf(scene, orangeengine) <= -endOfLine)
            return;
        roll(scene, {orangeengine, orangesmoke}, -speed, engineGearing);
        roll(scene, {orangecar, flatbedcar, stego, triceratops}, -speed, carGearing);
        roll(scene, {blueengine, bluesmoke}, speed, engineGearing);
        roll(scene, {bluecar, brach}, speed, carGearing);
    };
}

} // namespace coralwend::scenes
