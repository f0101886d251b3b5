#pragma once

#include "engine/geometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace coralwend::engine {

/// The unit vector at `degrees` clockwise from the x axis.
inline Point direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// An affine map: where the origin and the two unit steps end up.
struct Transform {
    Point origin;
    Point xAxis{1, 0};
    Point yAxis{0, 1};

    /// Scales, then turns, then moves.
    static Transform of(Point position, Point scale, double rotation) {
        const Point turned = rotation == 0 ? Point{1, 0} : direction(rotation);
        return {position, turned * scale.x, Point{-turned.y, turned.x} * scale.y};
    }

    Point step(Point p) const { return xAxis * p.x + yAxis * p.y; }
    Point apply(Point p) const { return origin + step(p); }
    /// The point that `apply` takes to `p`. Not finite where a scale is 0, and thus inside nothing.
    Point undo(Point p) const {
        const Point d = p - origin;
        const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (xAxis.x * d.y - xAxis.y * d.x) / determinant};
    }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {apply(inner.origin), step(inner.xAxis), step(inner.yAxis)};
    }
    /// Clockwise from the top left.
    std::array<Point, 4> corners(const Rect& r) const {
        return {apply(r.origin()), apply({r.right(), r.y}), apply({r.right(), r.bottom()}),
                apply({r.x, r.bottom()})};
    }
};

} // namespace coralwend::engine
