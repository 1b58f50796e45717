#include "geometry/points/Query.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace undercut::geometry {
namespace {

constexpr float SideThreshold = 0;  // The answers are exact sign tests.

int SignOf(double determinant) {
    return determinant > SideThreshold ? 1 : determinant < SideThreshold ? -1 : 0;
}

/// The offsets of a point from another, in double precision. The difference of two floats, and the product of two
/// such differences, come out exact there, so that the sign of a nearly flat corner is not lost to rounding, which in
/// single precision gives neighbouring hull faces contradicting answers for one point.
std::array<double, 2> Offset(Vector2 point, Vector2 from) {
    return {double(point.x) - from.x, double(point.y) - from.y};
}
std::array<double, 3> Offset(Vector3 point, Vector3 from) {
    return {double(point.x) - from.x, double(point.y) - from.y, double(point.z) - from.z};
}

/// The sign of a sum of products of three factors, found exactly: each product is split into parts whose sum it is
/// without rounding, and the parts are gathered into a list of ever larger ones that do not overlap, of which the
/// largest carries the sign.
int ExactSignOfProducts(const std::array<std::array<double, 3>, 6>& products, const std::array<double, 6>& signs) {
    std::array<double, 4 * 6> parts;  // Each product gives four terms, and each term adds one part at most.
    size_t count = 0;
    const auto add = [&](double term) {
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const double sum = term + parts[i], back = sum - term;
            const double error = (term - (sum - back)) + (parts[i] - back);
            if (error != 0) parts[kept++] = error;
            term = sum;
        }
        if (term != 0) parts[kept++] = term;
        count = kept;
    };
    for (size_t k = 0; k < products.size(); ++k) {
        const auto [x, y, z] = products[k];
        const double high = x * y, low = std::fma(x, y, -high);
        for (const double half : {high, low}) {
            const double product = half * z;
            add(signs[k] * product);
            add(signs[k] * std::fma(half, z, -product));
        }
    }
    return count == 0 ? 0 : parts[count - 1] > 0 ? 1 : -1;
}

template <class V>
V VertexAt(std::span<const V> vertices, int index) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
        throw std::out_of_range("A query vertex outside the vertex list");
    }
    return vertices[static_cast<size_t>(index)];
}

}  // namespace

bool IndexSort::Sort2(int& a, int& b) {
    if (a < b) return true;
    std::swap(a, b);
    return false;
}

bool IndexSort::Sort3(int& a, int& b, int& c) {
    bool even = true;
    const auto order = [&even](int& first, int& second) {
        if (first > second) {
            std::swap(first, second);
            even = !even;
        }
    };
    order(a, b);
    order(b, c);
    order(a, b);
    return even;
}

int Query2::ToLine(Vector2 point, int i0, int i1) const {
    const bool ascending = IndexSort::Sort2(i0, i1);
    const Vector2 a = VertexAt(vertices, i0), b = VertexAt(vertices, i1);
    const auto [ux, uy] = Offset(b, a);
    const auto [px, py] = Offset(point, a);
    const double determinant = uy * px - ux * py;
    return SignOf(ascending ? determinant : -determinant);
}

int Query2::ToLine(int i, int i0, int i1) const {
    return ToLine(VertexAt(vertices, i), i0, i1);
}

int Query3::ToPlane(Vector3 point, int i0, int i1, int i2) const {
    const bool even = IndexSort::Sort3(i0, i1, i2);
    const Vector3 a = VertexAt(vertices, i0), b = VertexAt(vertices, i1), c = VertexAt(vertices, i2);
    const auto [px, py, pz] = Offset(point, a);
    const auto [ux, uy, uz] = Offset(b, a);
    const auto [wx, wy, wz] = Offset(c, a);
    const double determinant = wx * (uz * py - uy * pz) + (px * (uy * wz - uz * wy) + ux * (wy * pz - wz * py));
    // Rounding can flip only a determinant within this bound of zero, as nearly flat corners give; those are summed
    // exactly, so that neighbouring faces never contradict each other about a point.
    const double bound = 1e-15 * (std::abs(wx) * (std::abs(uz * py) + std::abs(uy * pz)) +
                                  std::abs(px) * (std::abs(uy * wz) + std::abs(uz * wy)) +
                                  std::abs(ux) * (std::abs(wy * pz) + std::abs(wz * py)));
    int sign = SignOf(determinant);
    if (std::abs(determinant) <= bound) {
        const std::array<std::array<double, 3>, 6> products{
            {{wx, uz, py}, {wx, uy, pz}, {px, uy, wz}, {px, uz, wy}, {ux, wy, pz}, {ux, wz, py}}};
        const std::array<double, 6> signs{1, -1, 1, -1, 1, -1};
        sign = ExactSignOfProducts(products, signs);
    }
    return even ? sign : -sign;
}

int Query3::ToPlane(int i, int i0, int i1, int i2) const {
    return ToPlane(VertexAt(vertices, i), i0, i1, i2);
}

float Query3::Det3(Vector3 row0, Vector3 row1, Vector3 row2) {
    // Expanded along the first column, in this grouping, so that rounding matches across callers.
    return row2.x * (row0.y * row1.z - row0.z * row1.y) +
           (row0.x * (row1.y * row2.z - row1.z * row2.y) + row1.x * (row0.z * row2.y - row0.y * row2.z));
}

}  // namespace undercut::geometry
