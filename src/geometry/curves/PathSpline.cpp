#include "geometry/curves/PathSpline.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "geometry/numeric/Integrator.h"

namespace undercut::geometry {
namespace {

constexpr float kSplineDegenerate = 1e-5f;

}  // namespace

Vector3 PathSplinePoint::GetPosition(float t) const {
    return ((c3 * t + c2) * t + c1) * t + c0;
}
Vector3 PathSplinePoint::GetFirstDerivative(float t) const {
    return c1 + (c2 * 2 + c3 * (3 * t)) * t;
}
Vector3 PathSplinePoint::GetSecondDerivative(float t) const {
    return c2 * 2 + c3 * (6 * t);
}
Vector3 PathSplinePoint::GetThirdDerivative() const {
    return c3 * 6;
}
Vector3 PathSplinePoint::GetTangent(float t) const {
    return GetFirstDerivative(t).Normalized();
}
float PathSplinePoint::GetSpeed(float t) const {
    return GetFirstDerivative(t).Magnitude();
}
float PathSplinePoint::GetLength() const {
    return GetLengthTo(1);
}

float PathSplinePoint::GetLengthTo(float t) const {
    return geometry::Integrator::GaussLegendre([this](float u) { return GetSpeed(u); }, 0, t);
}

float PathSplinePoint::UpdateLength(float lengthBefore) {
    length = GetLength();
    cumulativeLength = lengthBefore + length;
    return cumulativeLength;
}

float PathSplineArcTable::GetParameter(float distance) const {
    if (distance <= 0) return 0;
    if (distance >= totalLength) return 1;
    const auto k = static_cast<size_t>(std::lower_bound(lengths.begin(), lengths.end(), distance) - lengths.begin());
    return parameters[k - 1] + slopes[k] * (distance - lengths[k - 1]);
}

void PathSpline::Assign(std::span<const Vector3> positions, int value) {
    closure = value;
    points.clear();
    for (Vector3 position : positions) points.emplace_back().point = position;
    lengthsDirty = true;
    if (HasSegments()) FitAll();
}

void PathSpline::SetClosure(int value) {
    if (closure == value) return;
    closure = value;
    lengthsDirty = true;
    if (HasSegments()) FitAll();
}

Vector3 PathSpline::GetPoint(int index) const {
    return At(index).point;
}

void PathSpline::SetPoint(int index, Vector3 position) {
    At(index).point = position;
    lengthsDirty = true;
    if (HasSegments()) FitAround(index);
}

void PathSpline::AddPoint(Vector3 position) {
    InsertAt(GetPointCount(), position);
}

void PathSpline::InsertAt(int index, Vector3 position) {
    if (index < 0 || index > GetPointCount()) throw std::out_of_range("No such place in the spline");
    points.emplace(points.begin() + index)->point = position;
    lengthsDirty = true;
    if (HasSegments()) FitAround(index);
}

void PathSpline::InsertAfter(int index, Vector3 position) {
    InsertAt(index + 1, position);
}

void PathSpline::RemoveAt(int index) {
    if (index < 0 || index >= GetPointCount()) throw std::out_of_range("No such point in the spline");
    points.erase(points.begin() + index);
    lengthsDirty = true;
    if (HasSegments()) FitAround(index - 1);
}

void PathSpline::Clear() {
    points.clear();
    lengthsDirty = true;
}

PathSplinePoint& PathSpline::At(int index) {
    return const_cast<PathSplinePoint&>(std::as_const(*this).At(index));
}
const PathSplinePoint& PathSpline::At(int index) const {
    if (index < 0 || index >= GetPointCount()) throw std::out_of_range("No such point in the spline");
    return points[static_cast<size_t>(index)];
}

PathSpline::Location PathSpline::Locate(float x) const {
    if (!HasSegments()) throw std::logic_error("A spline of fewer than two points has no segment to evaluate");
    const int count = GetSegmentCount();
    if (x <= 0) return {0, 0};
    if (x >= 1) return {count - 1, 1};
    // Rounding can take a parameter just below 1 to the segment after the last.
    const int segment = std::min(static_cast<int>(static_cast<float>(count) * x), count - 1);
    const float step = 1.0f / static_cast<float>(count);
    return {segment, (x - step * static_cast<float>(segment)) / step};
}

void PathSpline::UpdateLengths() {
    if (!lengthsDirty) return;
    float length = 0;
    for (int i = 0; i < GetSegmentCount(); ++i) length = At(i).UpdateLength(length);
    lengthsDirty = false;
}

float PathSpline::GetTotalLength() {
    if (!HasSegments()) return 0;
    UpdateLengths();
    return At(GetSegmentCount() - 1).cumulativeLength;
}

float PathSpline::GetParameterAtLength(float length, int iterations, float tolerance) {
    if (!HasSegments() || length <= 0) return 0;
    if (length >= GetTotalLength()) return 1;

    const int count = GetSegmentCount();
    const auto segment = std::partition_point(points.begin(), points.begin() + count,
                                              [&](const PathSplinePoint& p) { return p.cumulativeLength <= length; });
    const float target = segment == points.begin() ? length : length - std::prev(segment)->cumulativeLength;

    // Newton's method, falling back to bisection when a step would leave the bracket.
    float t = target / segment->length;
    float low = 0, high = 1;
    for (int i = 0; i < iterations; ++i) {
        const float error = segment->GetLengthTo(t) - target;
        if (std::abs(error) <= tolerance) break;
        const float next = t - error / segment->GetSpeed(t);
        if (error > 0) {
            high = t;
            t = next <= low ? (low + t) / 2 : next;
        } else {
            low = t;
            t = next >= high ? (high + t) / 2 : next;
        }
    }
    return (static_cast<float>(segment - points.begin()) + t) / static_cast<float>(count);
}

float PathSpline::Resample(int steps) {
    if (!HasSegments()) return -1;
    // A table without steps has no slope for any distance along the spline.
    if (steps < 1) throw std::invalid_argument("An arc table needs at least one step");
    const float total = GetTotalLength();
    PathSplineArcTable table{{0}, {0}, {0}, total};
    for (int i = 1; i <= steps; ++i) {
        const float length = i == steps ? total : total / static_cast<float>(steps) * static_cast<float>(i);
        const float parameter = GetParameterAtLength(length);
        table.slopes.push_back((parameter - table.parameters.back()) / (length - table.lengths.back()));
        table.lengths.push_back(length);
        table.parameters.push_back(parameter);
    }
    arcTable = std::move(table);
    return total;
}

Vector3 PathSpline::GetPosition(float x) const {
    const auto [segment, t] = Locate(x);
    return At(segment).GetPosition(t);
}

Vector3 PathSpline::GetTangent(float x) const {
    const auto [segment, t] = Locate(x);
    return At(segment).GetTangent(t);
}

PathSpline::PositionAndTangent PathSpline::GetPositionAndTangent(float x) const {
    const auto [segment, t] = Locate(x);
    return {At(segment).GetPosition(t), At(segment).GetTangent(t)};
}

PathSpline::Frame PathSpline::GetFrame(float x) const {
    const auto [segment, t] = Locate(x);
    const Vector3 first = At(segment).GetFirstDerivative(t);
    const Vector3 second = At(segment).GetSecondDerivative(t);
    const Vector3 tangent = first.Normalized();
    const Vector3 normal = (second * first.SqrMagnitude() - first * Vector3::Dot(first, second)).Normalized();
    return {At(segment).GetPosition(t), tangent, normal, Vector3::Cross(tangent, normal)};
}

float PathSpline::GetCurvature(float x) const {
    const auto [segment, t] = Locate(x);
    const Vector3 first = At(segment).GetFirstDerivative(t);
    const float speedSquared = first.SqrMagnitude();
    if (speedSquared < kSplineDegenerate) return 0;
    return Vector3::Cross(first, At(segment).GetSecondDerivative(t)).Magnitude() / std::pow(speedSquared, 1.5f);
}

float PathSpline::GetTorsion(float x) const {
    const auto [segment, t] = Locate(x);
    const Vector3 cross = Vector3::Cross(At(segment).GetFirstDerivative(t), At(segment).GetSecondDerivative(t));
    const float squared = cross.SqrMagnitude();
    return squared < kSplineDegenerate ? 0 : Vector3::Dot(cross, At(segment).GetThirdDerivative()) / squared;
}

float PathSpline::ParameterAt(float distance) const {
    return arcTable.value().GetParameter(distance);
}

Vector3 PathSpline::GetPositionAtDistance(float distance) const {
    return GetPosition(ParameterAt(distance));
}
Vector3 PathSpline::GetTangentAtDistance(float distance) const {
    return GetTangent(ParameterAt(distance));
}
PathSpline::Frame PathSpline::GetFrameAtDistance(float distance) const {
    return GetFrame(ParameterAt(distance));
}
float PathSpline::GetCurvatureAtDistance(float distance) const {
    return GetCurvature(ParameterAt(distance));
}
float PathSpline::GetTorsionAtDistance(float distance) const {
    return GetTorsion(ParameterAt(distance));
}

PathSpline::PositionAndTangent PathSpline::GetPositionAndTangentAtDistance(float distance) const {
    return GetPositionAndTangent(ParameterAt(distance));
}

}  // namespace undercut::geometry
