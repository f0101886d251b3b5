/*
 * Holds one table of the animated creatures, built on the first call and kept until the program
 * ends, so spans and pointers into it stay valid. The order of a creature's parts is its drawing
 * order, and it also pairs each part with its figure and its sprite elsewhere. The names "body"
 * and "eyes" are looked up as text, and hidesEyes, where it is set, must match the name of a part
 * in the same entry.
 */
#include "board/creatures.h"

#include "art/creaturesheets.h"

namespace coralwend::board {

using namespace std::chrono_literals;

std::span<const creaturekind> creaturekinds() {
    static const creaturepart eyes{"eyes", {{1, 2, 1}, 800ms}};
    // A swing that starts and ends on frame 3. The first frame of a sequence is also the one that
    // the still picture shows, so a change there alters the resting pose.
    static const std::vector<int> thereAndBack{3, 4, 5, 6, 5, 4, 3};
    // A single frame makes moves() false, which keeps the body out of the idle rolls.
    const auto body = [](int frame) { return creaturepart{"body", {{frame}}}; };

    // clang-format off
    static const std::vector<creaturekind> kinds{
        {.element = Element::trex, .texture = "trex.png", .descriptor = art::trex,
         .parts = {{"arm", {{3, 4, 5, 6, 5, 4}, 1050ms, 2}}, body(7), eyes}},

        {.element = Element::brach, .texture = "brach.png", .descriptor = art::brach,
         .parts = {body(11), {"head", {thereAndBack, 1200ms}}, eyes, {"tail", {{7, 8, 9, 10, 9, 8}, 1200ms, 2}}},
         .hidesEyes = "head"},

        {.element = Element::apato, .texture = "apato.png", .descriptor = art::apato,
         .parts = {body(10), {"head", {thereAndBack, 1200ms}, 1}, {"tail", {{7, 8, 7, 9, 7}, 1200ms, 2}},
                   {"eyes", eyes.sequence, 1}},
         .hidesEyes = "head"},

        {.element = Element::velociraptor, .texture = "velociraptor.png", .descriptor = art::velociraptor,
         .parts = {body(10), {"head", {thereAndBack, 1200ms}}, eyes, {"tail", {{7, 8, 9, 8}, 1200ms, 2}}}},

        {.element = Element::pter, .texture = "pter.png", .descriptor = art::pter,
         .parts = {body(7), {"beak", {thereAndBack, 1200ms}, 1}, {"eyes", {{2, 1, 2}, 600ms}, 1}},
         .hidesEyes = "beak"},

        {.element = Element::stego, .texture = "stego.png", .descriptor = art::stego,
         .parts = {{"tail", {{7, 8, 9, 10, 9, 8, 7}, 1200ms, 2}}, body(11), {"head", {thereAndBack, 800ms}}, eyes},
         .hidesEyes = "head", .idleOdds = 50},

        {.element = Element::triceratops, .texture = "triceratops.png", .descriptor = art::triceratops,
         .parts = {{"tail", {{7, 8, 9, 8, 7}, 1100ms, 2}}, {"ears", {thereAndBack, 1000ms, 2}}, body(10), eyes}},
    };
    // clang-format on
    return kinds;
}

} // namespace coralwend::board
