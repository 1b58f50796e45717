#pragma once

#include <vector>

#include "geometry_tests/scenes/PairTest.h"

namespace undercut::geometry_tests {

/// A test over a random point set, which it draws anew whenever `regenerate` flips.
template <class V>
class RandomPointsTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("regenerate", regenerate).Add("minCount", minCount).Add("maxCount", maxCount);
        fields.Add("radius", radius).Add("scale", scale);
    }
    void Regenerate() {
        if constexpr (std::is_same_v<V, Vector2>) {
            points = CreateRandomPoints2(minCount, maxCount, radius, scale.x, scale.y);
        } else {
            points = CreateRandomPoints3(minCount, maxCount, radius, scale.x, scale.y, scale.z);
        }
        OnRegenerated();
    }

    std::vector<V> points;
    bool regenerate = false;
    int minCount = 10;
    int maxCount = 40;
    float radius = 3;
    Vector3 scale{1.5f, 1, 0.7f};

protected:
    virtual void OnRegenerated() {}
    void Start() override {
        lastRegenerate = regenerate;
        Regenerate();
    }
    void Update() override {
        if (regenerate != lastRegenerate) Regenerate();
        lastRegenerate = regenerate;
    }
    void DrawPointSet() const {
        SetColorGray();
        if constexpr (std::is_same_v<V, Vector2>) {
            DrawPoints2(points, PointRadius * 0.6f);
        } else {
            DrawPoints3(points, PointRadius * 0.6f);
        }
    }

private:
    bool lastRegenerate = false;
};

/// A shape made from the points, drawn in blue; with a second routine, its shape is drawn in red.
template <class V, auto Routine, auto Alternative = nullptr>
class PointSetShapeTest : public RandomPointsTest<V> {
public:
    void OnDrawGizmos() override {
        this->DrawPointSet();
        const auto shape = Routine(std::span<const V>(this->points));
        const Handle self = &this->GetGameObject();
        B::SetColorBlue();
        ShapeInput<std::decay_t<decltype(shape)>>::Draw(shape, &self);
        if constexpr (kHasRoutine<Alternative>) {
            const auto other = Alternative(std::span<const V>(this->points));
            B::SetColor(Color::Red);
            ShapeInput<std::decay_t<decltype(other)>>::Draw(other, &self);
        }
        B::LogInfo(this->points.size(), " points: ", shape.ToString());
    }
};

/// Whether a point lies in a shape: the shape blue when it does, grey when not.
template <class Shape, auto Contains>
class ContainsTest : public PairTest<VectorOf<Shape>, Shape> {
public:
    void OnDrawGizmos() override {
        const auto point = this->BuildFirst();
        const Shape shape = this->BuildSecond();
        const bool inside = Contains(shape, point);
        this->DrawInputs(point, shape);
        if (inside) B::SetColorBlue();
        ShapeInput<Shape>::Draw(shape, nullptr);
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
