#pragma once

#include <optional>

#include "geometry/intersection/Intersection.h"

/// Exact clipping of lines, rays and segments between points of a whole-number grid, against which the library's
/// rounded routines are judged where a component only touches a shape.
namespace undercut::geometry::testing {

enum class Reach { Line, Ray, Segment };

/// A parameter along the component as a fraction with a positive denominator, compared without rounding.
struct Fraction {
    long long numerator, denominator;
    bool operator<(const Fraction& other) const {
        return numerator * other.denominator < other.numerator * denominator;
    }
    bool operator==(const Fraction& other) const {
        return numerator * other.denominator == other.numerator * denominator;
    }
};

/// What is left of a component's parameters as the sides of a convex shape clip it, from either end.
class ExactStretch {
public:
    explicit ExactStretch(Reach reach) {
        if (reach != Reach::Line) first = Fraction{0, 1};
        if (reach == Reach::Segment) last = Fraction{1, 1};
    }

    void RaiseFirst(Fraction bound) {
        if (!first || *first < bound) first = bound;
    }
    void LowerLast(Fraction bound) {
        if (!last || bound < *last) last = bound;
    }
    /// Nothing left, one parameter or a stretch.
    IntersectionType GetMeeting() const {
        if (first && last) {
            if (*last < *first) return IntersectionType::Empty;
            if (*first == *last) return IntersectionType::Point;
        }
        return IntersectionType::Segment;
    }

private:
    std::optional<Fraction> first, last;  // No bound on that side.
};

}  // namespace undercut::geometry::testing
