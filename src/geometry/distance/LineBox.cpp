#include "geometry/distance/Distance3.h"

namespace undercut::geometry {
namespace {

/// The search for the closest points of a line and a box, in the box's frame, with the line's direction reflected
/// so that none of its components is negative. When the line misses the box, the nearest feature is a face, an edge
/// or a corner on the sides that the line heads towards.
class LineBoxSearch {
public:
    LineBoxSearch(const Line3& line, const Box3& box) {
        const Vector3 offset = line.origin - box.center;
        for (int i = 0; i < 3; ++i) {
            p[i] = Dot(offset, box.axes[i]);
            d[i] = Dot(line.direction, box.axes[i]);
            e[i] = box.extents[i];
            reflected[i] = d[i] < 0;
            if (reflected[i]) {
                p[i] = -p[i];
                d[i] = -d[i];
            }
        }
    }

    void Run() {
        const int rising = (d[0] > 0) + (d[1] > 0) + (d[2] > 0);
        if (rising == 3) {
            NoZero();
        } else if (rising == 2) {
            if (d[2] == 0) {
                OneZero(0, 1, 2);
            } else if (d[1] == 0) {
                OneZero(0, 2, 1);
            } else {
                OneZero(1, 2, 0);
            }
        } else if (rising == 1) {
            if (d[0] > 0) {
                TwoZero(0, 1, 2);
            } else if (d[1] > 0) {
                TwoZero(1, 0, 2);
            } else {
                TwoZero(2, 0, 1);
            }
        } else {
            for (int i = 0; i < 3; ++i) Clamp(i);
        }
    }

    float SqrDistance() const { return sqr; }
    float LineParameter() const { return t; }
    Vector3 BoxPoint(const Box3& box) const {
        Vector3 local;
        for (int i = 0; i < 3; ++i) local[i] = reflected[i] ? -p[i] : p[i];
        return box.ToWorldPoint(local);
    }

private:
    float MinusExtent(int i) const { return p[i] - e[i]; }
    float PlusExtent(int i) const { return p[i] + e[i]; }

    void Clamp(int i) {
        if (p[i] < -e[i]) {
            sqr += Math::Square(p[i] + e[i]);
            p[i] = -e[i];
        } else if (p[i] > e[i]) {
            sqr += Math::Square(p[i] - e[i]);
            p[i] = e[i];
        }
    }

    /// The line runs along axis i0 only, and meets the face at its upper end.
    void TwoZero(int i0, int i1, int i2) {
        t = (e[i0] - p[i0]) / d[i0];
        p[i0] = e[i0];
        Clamp(i1);
        Clamp(i2);
    }

    /// The line lies in a plane across axis i2.
    void OneZero(int i0, int i1, int i2) {
        const float pmE0 = MinusExtent(i0), pmE1 = MinusExtent(i1), ppE0 = PlusExtent(i0), ppE1 = PlusExtent(i1);
        const float prod0 = d[i1] * pmE0, prod1 = d[i0] * pmE1;
        if (prod0 >= prod1) {
            p[i0] = e[i0];
            const float delta = prod0 - d[i0] * ppE1;
            if (delta >= 0) {
                const float k = 1 / (d[i0] * d[i0] + d[i1] * d[i1]);
                sqr += delta * delta * k;
                p[i1] = -e[i1];
                t = -k * (d[i0] * pmE0 + d[i1] * ppE1);
            } else {
                const float inverse = 1 / d[i0];
                p[i1] -= prod0 * inverse;
                t = -pmE0 * inverse;
            }
        } else {
            p[i1] = e[i1];
            const float delta = prod1 - d[i1] * ppE0;
            if (delta >= 0) {
                const float k = 1 / (d[i0] * d[i0] + d[i1] * d[i1]);
                sqr += delta * delta * k;
                p[i0] = -e[i0];
                t = -k * (d[i0] * ppE0 + d[i1] * pmE1);
            } else {
                const float inverse = 1 / d[i1];
                p[i0] -= prod1 * inverse;
                t = -pmE1 * inverse;
            }
        }
        Clamp(i2);
    }

    void NoZero() {
        const float pmE0 = MinusExtent(0), pmE1 = MinusExtent(1), pmE2 = MinusExtent(2);
        if (d[1] * pmE0 >= d[0] * pmE1) {
            if (d[2] * pmE0 >= d[0] * pmE2) {
                Face(0, 1, 2);
            } else {
                Face(2, 0, 1);
            }
        } else if (d[2] * pmE1 >= d[1] * pmE2) {
            Face(1, 2, 0);
        } else {
            Face(2, 0, 1);
        }
    }

    /// The line first reaches the plane of the face at the upper end of axis i0.
    void Face(int i0, int i1, int i2) {
        const float pmE0 = MinusExtent(i0), ppE1 = PlusExtent(i1), ppE2 = PlusExtent(i2);
        const bool within1 = d[i0] * ppE1 >= d[i1] * pmE0;
        const bool within2 = d[i0] * ppE2 >= d[i2] * pmE0;
        if (within1 && within2) {  // Through the face.
            const float k = 1 / d[i0];
            p[i0] = e[i0];
            p[i1] -= k * (d[i1] * pmE0);
            p[i2] -= k * (d[i2] * pmE0);
            t = -k * pmE0;
            return;
        }
        if (within1) return Edge(i0, i1, i2);
        if (within2) return Edge(i0, i2, i1);
        if (EdgeTerms(i0, i1, i2).along >= 0) return Edge(i0, i1, i2);
        if (EdgeTerms(i0, i2, i1).along >= 0) return Edge(i0, i2, i1);

        // The corner at the upper end of i0 and the lower ends of the other two.
        const float length = d[i0] * d[i0] + d[i1] * d[i1] + d[i2] * d[i2];
        const float delta = d[i0] * pmE0 + d[i1] * ppE1 + d[i2] * ppE2;
        t = -delta / length;
        sqr += pmE0 * pmE0 + ppE1 * ppE1 + ppE2 * ppE2 + delta * t;
        p[i0] = e[i0];
        p[i1] = -e[i1];
        p[i2] = -e[i2];
    }

    struct Along {
        float along;   // Where along the edge the nearest point lies, times `length`.
        float length;  // The squared length of the direction without its part along the edge.
    };
    Along EdgeTerms(int i0, int i1, int i2) const {
        const float length = d[i0] * d[i0] + d[i2] * d[i2];
        return {length * PlusExtent(i1) - d[i1] * (d[i0] * MinusExtent(i0) + d[i2] * PlusExtent(i2)), length};
    }

    /// Nearest to the edge along axis i1 at the upper end of i0 and the lower end of i2.
    void Edge(int i0, int i1, int i2) {
        const auto [along, length] = EdgeTerms(i0, i1, i2);
        const float pmE0 = MinusExtent(i0), pmE1 = MinusExtent(i1), ppE1 = PlusExtent(i1), ppE2 = PlusExtent(i2);
        const float fullLength = length + d[i1] * d[i1];
        if (along <= 2 * length * e[i1]) {
            const float u = along / length, w = ppE1 - u;
            const float delta = d[i0] * pmE0 + d[i1] * w + d[i2] * ppE2;
            t = -delta / fullLength;
            sqr += pmE0 * pmE0 + w * w + ppE2 * ppE2 + delta * t;
            p[i1] = u - e[i1];
        } else {
            const float delta = d[i0] * pmE0 + d[i1] * pmE1 + d[i2] * ppE2;
            t = -delta / fullLength;
            sqr += pmE0 * pmE0 + pmE1 * pmE1 + ppE2 * ppE2 + delta * t;
            p[i1] = e[i1];
        }
        p[i0] = e[i0];
        p[i2] = -e[i2];
    }

    std::array<float, 3> p{}, d{}, e{};
    std::array<bool, 3> reflected{};
    float sqr = 0;
    float t = 0;
};

}  // namespace

float Distance3::SqrLine3Box3(const Line3& line, const Box3& box, Line3Box3Distance& result) {
    LineBoxSearch search(line, box);
    search.Run();
    result.lineParameter = search.LineParameter();
    result.closestPoint0 = line.Eval(result.lineParameter);
    result.closestPoint1 = search.BoxPoint(box);
    return search.SqrDistance();
}

}  // namespace undercut::geometry
