#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include "geometry_tests/scenes/ShapeInputs.h"

namespace undercut::geometry_tests {

/// Whether a routine was given rather than `nullptr`. Comparing a routine's address with null is no constant
/// expression for GCC under the undefined-behaviour sanitizer, so the type tells instead.
template <auto Routine>
constexpr bool kHasRoutine = !std::is_null_pointer_v<decltype(Routine)>;

template <class Shape>
inline constexpr bool IsPlanarShape =
    std::is_same_v<Shape, Vector2> || std::is_same_v<Shape, Line2> || std::is_same_v<Shape, Ray2> ||
    std::is_same_v<Shape, Segment2> || std::is_same_v<Shape, AxisAlignedBox2> || std::is_same_v<Shape, Box2> ||
    std::is_same_v<Shape, Circle2> || std::is_same_v<Shape, Triangle2> || std::is_same_v<Shape, Polygon2>;

/// A test of two input shapes read from one row of handles, first's before second's.
template <class First, class Second>
class PairTest : public GeometryTestBase {
public:
    static constexpr int HandleCount = ShapeInput<First>::Handles + ShapeInput<Second>::Handles;
    /// Both shapes lie in the plane, or the only one does.
    static constexpr bool Planar = IsPlanarShape<First> && (IsPlanarShape<Second> || std::is_same_v<Second, NoInput>);

    /// A scene of this test, with handles named by `fields` (separated by commas) at their starting places.
    template <class Test>
    static GeometryScene MakeScene(std::string name, std::string_view fields) {
        return {name,
                [name, fields](GameObject& root) -> GeometryTestBase& {
                    Test& test = SceneRegistry::AddTest<Test>(root, name);
                    Placements placements = ShapeInput<First>::Place(0);
                    for (const HandlePlacement& p : ShapeInput<Second>::Place(1)) placements.push_back(p);
                    std::vector<std::string> names = SplitNames(fields);
                    for (size_t i = 0; i < placements.size(); ++i) {
                        const std::string handleName = i < names.size() ? names[i] : fmt::format("handle{}", i);
                        test.handles.push_back(SceneRegistry::MakeHandle(root, handleName, placements[i]));
                    }
                    return test;
                },
                true, Planar};
    }

    std::vector<Handle> handles;

protected:
    First BuildFirst() const { return ShapeInput<First>::Build(At(0)); }
    Second BuildSecond() const { return ShapeInput<Second>::Build(At(ShapeInput<First>::Handles)); }
    void DrawInputs(const First& first, const Second& second) const {
        SetColorGray();
        ShapeInput<First>::Draw(first, At(0));
        ShapeInput<Second>::Draw(second, At(ShapeInput<First>::Handles));
    }

private:
    const Handle* At(int index) const {
        if (static_cast<int>(handles.size()) < HandleCount) throw std::out_of_range("A handle of the test is unset");
        return handles.data() + index;
    }
    static std::vector<std::string> SplitNames(std::string_view fields) {
        std::vector<std::string> names;
        size_t start = 0;
        while (start <= fields.size()) {
            const size_t end = std::min(fields.find(',', start), fields.size());
            if (end > start) names.emplace_back(fields.substr(start, end - start));
            start = end + 1;
        }
        return names;
    }
};

/// The points of a shape.
template <class Shape>
using VectorOf = std::conditional_t<IsPlanarShape<Shape>, Vector2, Vector3>;

/// Lifts a 2D result into the plane z = 0.
inline Vector3 ToWorld(Vector2 v) {
    return {v.x, v.y, 0};
}
inline Vector3 ToWorld(Vector3 v) {
    return v;
}

}  // namespace undercut::geometry_tests
