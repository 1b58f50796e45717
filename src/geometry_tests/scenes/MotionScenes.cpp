/*
 * Defines six small scenes that show ScalarMath at work: a marker moved by a chosen interpolation,
 * three coordinate conversions, a set of plotted curves and a row of objects in staggered motion.
 * The two moving scenes advance their own clock in Update and wrap it at the end of a cycle, while
 * OnDrawGizmos only reads the state. The coordinate scenes hold no clock: they convert their
 * fields to a point, convert it back and log both. The initializer at the end registers all six,
 * and only the staggered scene needs its own factory, since it needs target objects.
 */
#include <algorithm>
#include <cmath>

#include "base/AnimationCurve.h"
#include "base/Time.h"
#include "geometry/math/ScalarMath.h"
#include "geometry_tests/common/SceneRegistry.h"

// Interpolation, staggered motion and coordinate systems.
namespace undercut::geometry_tests {
namespace {

namespace SM = ScalarMath;

/// A marker that runs from `start` to `end` by one of seven interpolations, looping every `duration`.
class InterpolationTest : public GeometryTestBase {
public:
    // The numbers are explicit because the editable kindNumber is cast straight to this type.
    enum class InterpolationKind {
        Linear = 0,
        SmoothStep = 1,
        Sine = 2,
        Cosine = 3,
        Bounce = 4,
        Curve = 5,
        Function = 6
    };
    // Must equal the number of kinds above, since the range test in OnDrawGizmos relies on it.
    static constexpr int KindCount = 7;

    void ListFields(TestFields& fields) override {
        fields.Add("kind", kindNumber)
            .Add("start", start)
            .Add("end", end)
            .Add("speed", speed)
            .Add("duration", duration);
    }
    // Static, so that its address can be passed as a plain function pointer. It keeps 0 and 1 in
    // place and lifts what lies between: 0.25 becomes 0.5.
    static float SqrtFunction(float x) { return std::sqrt(x); }
    // Works on one coordinate; the caller runs it for x and y with the same t.
    float Interpolate(float a, float b, float t) const {
        switch (static_cast<InterpolationKind>(kindNumber)) {
            case InterpolationKind::Linear: return SM::LerpClamped(a, b, t);
            case InterpolationKind::SmoothStep: return SM::SmoothLerp(a, b, t);
            case InterpolationKind::Sine: return SM::SinLerp(a, b, t);
            case InterpolationKind::Cosine: return SM::CosLerp(a, b, t);
            case InterpolationKind::Bounce: return SM::BounceLerp(a, b, t);
            case InterpolationKind::Curve: return SM::CurveLerp(curve, a, b, t);
            case InterpolationKind::Function: return SM::FunctionLerp(&SqrtFunction, a, b, t);
        }
        // Reached only for a number outside the enum, which OnDrawGizmos turns away before it
        // calls.
        return a;
    }
    void OnDrawGizmos() override {
        if (kindNumber < 0 || kindNumber >= KindCount) {
            LogError(fmt::format("No interpolation of kind {}: the kinds run from 0 to {}", kindNumber, KindCount - 1));
            return;
        }
        // The fraction of the run that has passed: 1.5 of 3 seconds gives 0.5. A duration of 0 or
        // less holds the marker at fraction 0 instead of dividing by it.
        const float s = duration > 0 ? time / duration : 0;
        const Vector2 p{Interpolate(start.x, end.x, s), Interpolate(start.y, end.y, s)};
        SetColorBlue();
        Gizmos::DrawSphere({start.x, start.y, 0}, 0.5f);
        Gizmos::DrawSphere({end.x, end.y, 0}, 0.5f);
        SetColor(Color::White);
        Gizmos::DrawSphere({p.x, p.y, 0}, 0.25f);
        LogInfo("Kind ", kindNumber, " at ", s, ": ", VectorMath::ToString(p));
    }

    float time = 0;
    // Kept as an int so that it can be listed as a field, which also means it can hold a number
    // with no kind behind it.
    int kindNumber = 1;
    // Read by the Curve kind alone, and not among the listed fields.
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Vector2 start{-4, -1};
    Vector2 end{4, 1};
    float speed = 1;
    float duration = 3;

protected:
    void Update() override {
        time += Time::DeltaTime() * speed;
        // Subtracting keeps the overshoot, so the loop does not lose time: 3.02 becomes 0.02 with
        // a duration of 3, not 0.
        if (time > duration) time -= duration;
    }
};

/// A point given by radius, angle about y and height, taken to space and back.
class CylindricalCoordinatesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("radius", radius).Add("angle", angle).Add("height", height);
    }
    // The log shows the round trip: where the two conversions are inverse, q repeats radius, angle
    // and height.
    void OnDrawGizmos() override {
        const Vector3 p = SM::CylindricalToCartesian(radius, angle, height);
        const Vector3 q = SM::CartesianToCylindrical(p);
        SetColorGray();
        DrawCircle3(Circle3(VectorMath::Vector3Zero, VectorMath::Vector3UnitY, radius), 20);
        SetColorBlue();
        // A vertical line from the plane y = 0 up to the point, so its length shows the height;
        // its foot lies on the grey circle when the point keeps the given radius.
        Gizmos::DrawLine({p.x, 0, p.z}, p);
        DrawPoint3(p);
        LogInfo("Point ", VectorMath::ToString(p), ", back ", VectorMath::ToString(q));
    }
    float radius = 2, angle = 0.8f, height = 1.5f;
};

/// A point given by radius, azimuth and polar angle from the y axis, taken to space and back.
class SphericalCoordinatesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("radius", radius).Add("azimuth", azimuth).Add("polar", polar);
    }
    // The line from the centre should end on the wire sphere, which makes a wrong radius visible;
    // wrong angles show in the logged way back.
    void OnDrawGizmos() override {
        const Vector3 p = SM::SphericalToCartesian(radius, azimuth, polar);
        const Vector3 q = SM::CartesianToSpherical(p);
        SetColorGray();
        Gizmos::DrawWireSphere({0, 0, 0}, radius);
        SetColorBlue();
        Gizmos::DrawLine({0, 0, 0}, p);
        DrawPoint3(p);
        LogInfo("Point ", VectorMath::ToString(p), ", back ", VectorMath::ToString(q));
    }
    float radius = 2, azimuth = 0.8f, polar = 1;  // Angles in radians.
};

/// A point given by radius and angle in the plane, and back.
class PolarCoordinatesTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override { fields.Add("radius", radius).Add("angle", angle); }
    // The same round trip in two dimensions, with the circle as the guide for the radius.
    void OnDrawGizmos() override {
        const Vector2 p = SM::PolarToCartesian(radius, angle);
        const Vector2 q = SM::CartesianToPolar(p);
        SetColorGray();
        DrawCircle2({{0, 0}, radius});
        SetColorBlue();
        DrawLineBetween2({0, 0}, p);
        DrawPoint2(p);
        LogInfo("Point ", VectorMath::ToString(p), ", back ", VectorMath::ToString(q));
    }
    float radius = 2, angle = 0.7f;
};

/// Plots of the smooth step, the staggered ramps and a Gaussian.
class InterpolationCurvesTest : public GeometryTestBase {
public:
    // The offsets keep the plots apart: the smooth step covers x from 0 to 1, the two sets of
    // ramps 1 to 2 and 2 to 3, and the Gaussian -0.5 to 3.5, two units lower.
    void OnDrawGizmos() override {
        Plot({0, 0}, Color::White, 0, 1, 20, [](float x) { return SM::SmoothStep(x); });
        static constexpr std::array<Color, 6> palette{Color::Red,    Color::Green,   Color::Blue,
                                                      Color::Yellow, Color::Magenta, Color::Cyan};
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value, and 3 is the number of ramps, so it must match the
            // loop's bound.
            Plot({1, 0}, palette[i % 6], 0, 1, 20, [i](float t) { return SM::OverlappedStep(t, 0.5f, i, 3); });
            Plot({2, 0}, palette[i % 6], 0, 1, 20, [i](float t) { return SM::SmoothOverlappedStep(t, 0.5f, i, 3); });
        }
        Plot({1.5f, -2}, Color::White, -2, 2, 40, [](float x) { return SM::Gaussian(x, 1.5f, 0, 0.5f); });
        // Repeats the last three arguments of the plot above; change them in both places.
        LogInfo("Peak of the Gaussian: ", SM::Gaussian(0, 1.5f, 0, 0.5f));
    }

private:
    // Samples f at steps + 1 evenly spaced points and joins neighbours with lines. The offset
    // moves only the drawing, never the x that f receives.
    template <class Function>
    static void Plot(Vector2 offset, Color colour, float from, float to, int steps, Function f) {
        SetColor(colour);
        Vector3 previous{from + offset.x, f(from) + offset.y, 0};
        Gizmos::DrawSphere(previous, 0.02f);
        for (int i = 1; i <= steps; ++i) {
            // Computed from i rather than by adding up a step, so rounding does not accumulate:
            // from -2 to 2 in 40 steps, i = 10 gives -1 and i = 40 gives 2.
            const float x = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 current{x + offset.x, f(x) + offset.y, 0};
            Gizmos::DrawLine(previous, current);
            Gizmos::DrawSphere(current, 0.02f);
            previous = current;
        }
    }
};

/// Moves objects out and back along x with staggered, shaped timing.
class StaggeredMotionTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("period", period).Add("startX", startX).Add("middleX", middleX).Add("endX", endX);
        fields.Add("itemDuration", itemDuration).Add("forwardShape", forwardShape).Add("backwardShape", backwardShape);
    }
    // Bends a progress value without moving its ends, so items still start and stop in place. At
    // 0.125 the power of kind 4 gives about 0.5. That kind needs v of at least 0, since std::pow
    // returns NaN for a negative base with a fractional exponent. Any unlisted number leaves v
    // linear.
    static float ApplyShape(int kind, float v) {
        switch (kind) {
            case 1: return SM::Square(v);
            case 2: return SM::Cube(v);
            case 3: return SM::SquareRoot(v);
            case 4: return std::pow(v, 0.33333334f);
            default: return v;
        }
    }
    /// The progress of item i of n at u of a half cycle; a duration of 0 or less is a step.
    float Ramp(float u, int i, int n) const { return SM::OverlappedStep(u, std::max(itemDuration, 0.0f), i, n); }
    void OnDrawGizmos() override {
        SetColorGray();
        for (const Handle& target : targets) DrawPoint3(GetPosition3(target));
        LogInfo("Time ", time, " of ", period);
    }

    float time = 0;
    float period = 4;
    // The position in this list is the item number given to Ramp, so the order sets the stagger.
    // Update dereferences the entries without a test.
    std::vector<Handle> targets;
    // With startX equal to endX the cycle closes smoothly; with different values the objects jump
    // from one to the other when time wraps.
    float startX = -3, middleX = 3, endX = -3;
    float itemDuration = 0.5f;
    // Both numbers select a case of ApplyShape.
    int forwardShape = 3;
    int backwardShape = 1;

protected:
    void Start() override { time = 0; }
    void Update() override {
        // This also protects the divisions by h below.
        if (period <= 0) return;  // No cycle, so nothing moves.
        const float h = period * 0.5f;
        const bool forward = time < h;
        // Each half of the cycle runs u from 0 to 1. With a period of 4, time 1 gives 0.5 on the
        // way out and time 3 gives 0.5 on the way back.
        const float u = forward ? time / h : (time - h) / h;
        const int n = static_cast<int>(targets.size());
        for (int i = 0; i < n; ++i) {
            const float s = ApplyShape(forward ? forwardShape : backwardShape, Ramp(u, i, n));
            Transform& t = targets[i]->transform;
            // Read back each frame because only x is driven; y and z stay as they were placed.
            const Vector3 p = t.GetPosition();
            t.SetPosition({forward ? Math::Lerp(startX, middleX, s) : Math::Lerp(middleX, endX, s), p.y, p.z});
        }
        // Advanced after the move, so the first frame shows the objects at time 0.
        time += Time::DeltaTime();
        if (time > period) time -= period;
    }
};

// The lambda is called on the spot, so the scenes are registered during static initialization; the
// returned true only gives the constant a value.
[[maybe_unused]] const bool motionScenesRegistered = [] {
    SceneRegistry::AddPlain<InterpolationTest>("InterpolationTest");
    SceneRegistry::AddPlain<CylindricalCoordinatesTest>("CylindricalCoordinatesTest");
    SceneRegistry::AddPlain<SphericalCoordinatesTest>("SphericalCoordinatesTest");
    SceneRegistry::AddPlain<PolarCoordinatesTest>("PolarCoordinatesTest");
    SceneRegistry::AddPlain<InterpolationCurvesTest>("InterpolationCurvesTest");
    SceneRegistry::Add({"StaggeredMotionTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<StaggeredMotionTest>(root, "StaggeredMotionTest");
                            for (int i = 0; i < 4; ++i) {
                                // Starts the objects at x = -3, the default startX, in rows at y =
                                // -1.5, -0.5, 0.5 and 1.5.
                                test.targets.push_back(SceneRegistry::MakeHandle(
                                    root, fmt::format("target{}", i), {{-3, static_cast<float>(i) - 1.5f, 0}}));
                            }
                            return test;
                        }});
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
