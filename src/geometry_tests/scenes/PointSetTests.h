#pragma once

#include <vector>

#include "geometry_tests/scenes/PairTest.h"

namespace undercut::geometry_tests {

/// A test over a random point set, which it draws anew whenever `generate` flips.
template <class V>
class RandomPointsTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("minCount", minCount).Add("maxCount", maxCount);
        fields.Add("radius", radius).Add("scale", scale);
    }
    void Generate() {
        points = MakePoints();
        OnGenerated();
    }

    std::vector<V> points;
    bool generate = false;
    int minCount = 10;
    int maxCount = 40;  // Excluded.
    float radius = 3;
    V scale = [] {
        if constexpr (std::is_same_v<V, Vector2>) {
            return V{1.5f, 1};
        } else {
            return V{1.5f, 1, 0.7f};
        }
    }();  // Of the ball's points, axis by axis.

protected:
    virtual std::vector<V> MakePoints() {
        if constexpr (std::is_same_v<V, Vector2>) {
            return CreateRandomPoints2(minCount, maxCount, radius, scale.x, scale.y);
        } else {
            return CreateRandomPoints3(minCount, maxCount, radius, scale.x, scale.y, scale.z);
        }
    }
    virtual void OnGenerated() {}
    void Start() override {
        lastGenerate = generate;
        Generate();
    }
    void Update() override {
        if (generate != lastGenerate) Generate();
        lastGenerate = generate;
    }
    /// In the current colour.
    void DrawPointSet() const {
        if constexpr (std::is_same_v<V, Vector2>) {
            DrawPoints2(points, PointRadius);
        } else {
            DrawPoints3(points, PointRadius);
        }
    }

private:
    bool lastGenerate = false;
};

/// The shape that bounds a random point set, whose points are children of the test that may be moved without
/// changing the shape. One shape is drawn in the current colour; with a second routine, the first is drawn in blue
/// and the second, the circle or sphere round the points' box, in red.
template <class V, auto Routine, auto BoxRoutine = nullptr>
class BoundingShapeTest : public RandomPointsTest<V> {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("generate", this->generate).Add("minCount", this->minCount).Add("maxCount", this->maxCount);
        fields.Add("radius", this->radius);
    }
    void OnDrawGizmos() override {
        this->DrawPointSet();
        if constexpr (kHasRoutine<BoxRoutine>) {
            B::SetColor(Color::Red);
            ShapeInput<Shape>::Draw(boxShape, nullptr);
            B::SetColorBlue();
        }
        ShapeInput<Shape>::Draw(shape, nullptr);
        B::LogInfo(this->points.size(), " points: ", shape.ToString());
    }

    using Shape = std::decay_t<decltype(Routine(std::span<const V>()))>;
    Shape shape{};
    Shape boxShape{};

protected:
    std::vector<V> MakePoints() override {
        if constexpr (std::is_same_v<V, Vector2>) {
            return B::CreateRandomChildren2(*this, this->minCount, this->maxCount, this->radius, 1, 1);
        } else {
            return B::CreateRandomChildren3(*this, this->minCount, this->maxCount, this->radius, 1, 1, 1);
        }
    }
    void OnGenerated() override {
        shape = Routine(std::span<const V>(this->points));
        if constexpr (kHasRoutine<BoxRoutine>) boxShape = BoxRoutine(std::span<const V>(this->points));
    }
};

/// A line or plane fitted to the handles, which may be dragged: the handles grey, the fit blue, a plane's square at
/// the first handle. Fewer than two handles draw nothing.
template <class V, auto Fit>
class FitTest : public GeometryTestBase {
public:
    void OnDrawGizmos() override {
        std::vector<V> positions;
        if constexpr (std::is_same_v<V, Vector2>) {
            positions = GetPositions2(points);
        } else {
            positions = GetPositions3(points);
        }
        if (positions.size() < 2) {
            LogInfo("Too few points to fit: ", positions.size());
            return;
        }
        const auto fitted = Fit(std::span<const V>(positions));
        SetColorGray();
        if constexpr (std::is_same_v<V, Vector2>) {
            DrawPoints2(positions, PointRadius);
        } else {
            DrawPoints3(positions, PointRadius);
        }
        SetColorBlue();
        ShapeInput<std::decay_t<decltype(fitted)>>::Draw(fitted, points.data());
        LogInfo(positions.size(), " points: ", fitted.ToString());
    }

    std::vector<Handle> points;
};

/// Whether a point lies in a shape: the shape grey, the point blue when it lies inside and grey when not.
template <class Shape, auto Contains>
class ContainsTest : public PairTest<VectorOf<Shape>, Shape> {
public:
    void OnDrawGizmos() override {
        const auto point = this->BuildFirst();
        const Shape shape = this->BuildSecond();
        const bool inside = Contains(shape, point);
        this->DrawInputs(point, shape);
        if (inside) B::SetColorBlue();
        B::DrawPoint3(ToWorld(point));
        B::LogInfo(inside);
    }
};

/// Grows the first shape to hold the second, and draws the result in blue.
template <class Shape>
class MergeTest : public PairTest<Shape, Shape> {
public:
    void OnDrawGizmos() override {
        const Shape first = this->BuildFirst();
        const Shape second = this->BuildSecond();
        Shape merged = first;
        merged.Include(second);
        this->DrawInputs(first, second);
        B::SetColorBlue();
        ShapeInput<Shape>::Draw(merged, nullptr);
        B::LogInfo(merged.ToString());
    }
};

}  // namespace undercut::geometry_tests
