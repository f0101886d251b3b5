/*
 * Assembles the trains as casts, with the orders and flags that belong to them. train() joins an
 * engine and its smoke to what the engine pulls. longTrain() goes with longTrainBetween() and
 * withLongTrain(), and twoTrains() with twoTrainsOver() and withTwoTrains(): a change to the
 * elements of one has to be carried into the others.
 */
#include "scenes/trains.h"

#include "scenes/vehicles.h"

namespace coralwend::scenes {

using board::Cast;
using board::Member;
using board::Order;
using engine::Point;
using enum board::Element;

namespace {

Member rider(board::Element kind, Point position, Point scale) {
    return board::creature(kind, position, scale).front();
}

/// The engine, its smoke and all that it pulls.
Cast train(const Member& locomotive, Cast pulled) {
    // Marked before the engine and its smoke are inserted, so that those two are not marked as
    // pulled.
    for (Member& member : pulled)
        member.pulledBy = locomotive.element;
    pulled.insert(pulled.begin(), {locomotive, smokeOf(locomotive)});
    return pulled;
}

// A braced argument takes no part in deduction, so List comes from the other one; at least one of
// the two needs a type of its own.
template <class List>
List joined(List first, const List& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

Cast blueTrain() {
    // The car follows the start, at {145, 243}, but both riders have fixed positions, so a new
    // start means new numbers for them.
    constexpr Point start{323, 238};
    return train(vehicle(blueEngine("blueenginent.png"), start, {1, 1}, 1.11),
                 {vehicle(blueCar("bluecarnt.png"), start + Point{-178, 5}, {1, 1}, 0.65),
                  rider(brach, {148, 177}, {1, 1}), rider(velociraptor, {283, 205}, {0.5, 0.5})});
}

Cast longTrain(Point start) {
    constexpr Point scale{1.11, 1.11};
    constexpr double freightWheel = 0.71;
    // From a start of {600, 232} this gives {800, 232.5}, and the door stands at {840, 227}.
    const Point boxcarAt = start + Point{200, 0.5};
    Member van = vehicle(boxCar(), boxcarAt, scale, freightWheel);
    // The door lies on the body, under the wheels.
    van.figures.insert(van.figures.begin() + 1,
                       {"boxcardoor.png", {85, 81}, boxcarAt + Point{40, -5.5}, scale});

    return train(vehicle(orangeEngine(), start, scale, 1.22),
                 {van, vehicle(flatbedCar(), start + Point{415, 1.5}, scale, freightWheel),
                  vehicle(blueCar("bluecar.png", 70), start + Point{629, 1}, {-scale.x, scale.y}, 0.76),
                  rider(stego, start + Point{413, -10}, {-0.8, 0.8}),
                  rider(brach, start + Point{622, -55}, {-1, 1})});
}

// `behind` comes first, then the train, then `inFront`. Within the train, brach precedes the blue
// car, while stego follows the flatbed car.
Order longTrainBetween(Order behind, const Order& inFront) {
    return joined(
        joined(std::move(behind), {brach, orangesmoke, bluecar, orangeengine, boxcar, flatbedcar, stego}),
        inFront);
}

Cast twoTrains() {
    constexpr Point half{0.5, 0.5};
    constexpr double engineWheel = 1.11 * half.x;
    constexpr double carWheel = 0.65 * half.x;
    constexpr Point orange{337, 226};
    constexpr Point blue{242, 195};

    // All four rail pieces belong to one member, so an order places both tracks by naming `track`
    // once.
    Member rails{.element = track};
    for (const double y : {225, 253}) {
        rails.figures.push_back({"track.png", {385, 32}, {191, y}, half});
        rails.figures.push_back({"track.png", {400, 32}, {381, y}, half});
    }
    // Offsets multiplied by `half` are full-size distances: 182.5 becomes 91.25. The others, such
    // as 187, are already at the small scale.
    const Cast lower = train(vehicle(orangeEngine(), orange, half, engineWheel),
                             {vehicle(orangeCar(), orange + Point{182.5, 0} * half, half, carWheel),
                              vehicle(flatbedCar(), orange + Point{187, -0.5}, half, carWheel),
                              rider(stego, orange + Point{192, -7}, {-0.4, 0.4}),
                              rider(triceratops, {438, 219}, {0.25, 0.25})});
    const Cast upper = train(vehicle(blueEngine("blueengine.png"), blue, half, engineWheel),
                             {vehicle(blueCar("bluecar.png"), blue + Point{-178, 5} * half, half, carWheel),
                              rider(brach, blue + Point{-81, -13}, {0.4, 0.4})});
    return joined(joined({rails}, lower), upper);
}

Order twoTrainsOver(Order behind) {
    return joined(std::move(behind), {brach, bluesmoke, orangesmoke, bluecar, blueengine, triceratops,
                                      orangeengine, orangecar, flatbedcar, stego});
}

Order apatoFirst() {
    // Erasing apato from the default order first leaves it listed once, at the front; the others
    // keep their order.
    Order order = board::puzzlecontent{}.startorder;
    std::erase(order, apato);
    order.insert(order.begin(), apato);
    return order;
}

board::sceneflags withLongTrain(board::sceneflags flags) {
    // The triceratops gets its flag here but is not in longTrain(), so the record's cast has to
    // add it.
    flags.showorangeengine = flags.showboxcar = flags.showflatbedcar = flags.showbluecar = true;
    flags.showstego = flags.showbrach = flags.showtriceratops = true;
    return flags;
}

board::sceneflags withTwoTrains(board::sceneflags flags) {
    flags.showorangeengine = flags.showorangecar = flags.showflatbedcar = true;
    flags.showblueengine = flags.showbluecar = true;
    flags.showstego = flags.showbrach = flags.showtriceratops = true;
    return flags;
}

} // namespace coralwend::scenes
