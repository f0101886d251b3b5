/*
 * Builds small casts of still scenery from prop(), and lets a record hold a cast back until a
 * motion shows it.
 */
#pragma once

#include "board/puzzlecontent.h"

namespace coralwend::scenes {

inline board::Cast prop(board::Element element, std::string image, engine::Size size, engine::Point position,
                        double scale = 1) {
    // One member with one figure, scaled alike in both directions.
    return {{.element = element, .figures = {{std::move(image), size, position, {scale, scale}}}}};
}

inline board::Cast trackAt(double y) {
    return prop(board::Element::track, "track.png", {385, 32}, {288, y});
}

inline board::Cast platformAt(double y) {
    return prop(board::Element::platform, "platform.png", {385, 46}, {288, y}, 1.25);
}

inline board::Cast leaves() {
    return prop(board::Element::leavescover, "leavescover.png", {250, 105}, {232, 269});
}

inline board::Cast suitcases() {
    // prop() gives a cast of one, so front() always has a member to take.
    return {prop(board::Element::bluesuitcase, "bluesuitcase.png", {143, 112}, {320, 223}, 0.5).front(),
            prop(board::Element::plaidsuitcase, "plaidsuitcase.png", {98, 78}, {224, 236}, 0.7).front()};
}

/// Keeps the members hidden until a motion brings them on.
inline board::Cast offstage(board::Cast cast) {
    // The cast is taken by value, so the caller's own copy is unchanged.
    for (board::Member& member : cast)
        member.waitsOffstage = true;
    return cast;
}

} // namespace coralwend::scenes
