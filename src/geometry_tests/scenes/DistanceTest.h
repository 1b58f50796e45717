#pragma once

#include <cmath>
#include <functional>

#include "geometry_tests/scenes/PairTest.h"

namespace undercut::geometry_tests {

/// A distance routine of the library between two inputs, with its closest points: from a point to a shape (the
/// routine takes one closest point) or between two shapes (two). The same distance may also come from the routine's
/// `Sqr` twin and from the shape's own method; the log line then shows all of them, which agree when all is well.
template <class First, class Second, auto Routine, auto SqrRoutine = nullptr, auto Method = nullptr>
class DistanceTest : public PairTest<First, Second> {
public:
    static constexpr bool FromPoint = std::is_same_v<First, Vector2> || std::is_same_v<First, Vector3>;

    void OnDrawGizmos() override {
        const First first = this->BuildFirst();
        const Second second = this->BuildSecond();
        using Point = VectorOf<Second>;
        Point closest0{}, closest1{};
        float distance;
        if constexpr (FromPoint) {
            distance = Routine(first, second, &closest0);
        } else {
            distance = Routine(first, second, &closest0, &closest1);
        }
        this->DrawInputs(first, second);
        GeometryTestBase::SetColorBlue();
        GeometryTestBase::DrawPoint3(ToWorld(closest0));
        if constexpr (!FromPoint) GeometryTestBase::DrawPoint3(ToWorld(closest1));

        std::string line = fmt::format("{}", distance);
        if constexpr (kHasRoutine<SqrRoutine>) {
            float squared;
            if constexpr (FromPoint) {
                squared = SqrRoutine(first, second, nullptr);
            } else {
                squared = SqrRoutine(first, second, nullptr, nullptr);
            }
            line += fmt::format(" | {}", std::sqrt(squared));
        }
        // The shape's own measure follows the root of the square after the same bar, or the distance alone after a
        // tilde.
        if constexpr (kHasRoutine<Method>) {
            line += fmt::format(kHasRoutine<SqrRoutine> ? " | {}" : " ~ {}", Method(second, first));
        }
        GeometryTestBase::LogInfo(line);
    }
};

}  // namespace undercut::geometry_tests
