/*
 * Draws samples from the random generator and plots them, so that their spread can be judged by
 * eye. A Generate call stores its results in the test, and OnDrawGizmos draws from that stored
 * state, so redrawing the gizmos doesn't change the samples. Four of the tests inherit the
 * `generate` switch and draw from XorShiftRandom::Shared(), so each run advances the sequence that
 * the next one continues. RandomValuesTest instead owns a generator and watches its seven switches
 * while it draws. The constant at the end registers all the scenes by name.
 */
#include "geometry_tests/scenes/RandomScenes.h"

#include <limits>

#include "base/Random.h"
#include "base/XorShiftRandom.h"

// The random generator's numbers, points and rotations.
namespace undercut::geometry_tests {

// Counts the hits of each value in a bin of its own, then turns each bin into one vertex of the
// polyline, in ascending order of value.
void RandomRangeHistogramTest::Generate() {
    const int n = std::max(0, max - min);
    // Resized before the early return, so that an empty range also drops the points of the run
    // before.
    points.assign(static_cast<size_t>(n), {});
    if (n == 0) {
        LogInfo("The range is empty");
        return;
    }
    std::vector<int> hits(static_cast<size_t>(n));
    // Subtracting `min` turns a value into its bin: with -5 and 6 there are 11 bins, -5 goes to
    // bin 0 and 5 to bin 10. A result outside the range would make `at` throw rather than write
    // past the bins.
    for (int i = 0; i < count; ++i) ++hits.at(static_cast<size_t>(XorShiftRandom::Shared().Range(min, max) - min));
    for (int i = 0; i < n; ++i) {
        // The share is relative to the draws, so the height doesn't grow with `count`: 200 hits of
        // 2000 at scaleY 10 give a height of 1. An even spread over 11 values lies near 0.91.
        const float share = count > 0 ? static_cast<float>(hits[i]) * scaleY / static_cast<float>(count) : 0;
        points[i] = {scaleX * static_cast<float>(min + i), share, 0};
    }
    LogInfo(count, " draws over ", n, " values");
}

void RandomRangeHistogramTest::OnDrawGizmos() {
    SetColorBlue();
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) DrawLineBetween3(points[i - 1], points[i]);
        DrawPoint3(points[i]);
    }
    SetColorGray();
    // The base line ends at max - 1, the last value that can come up; by default it runs from x =
    // -2.5 to 2.5, just under the polyline.
    DrawLineBetween3({scaleX * static_cast<float>(min), 0, 0}, {scaleX * static_cast<float>(max - 1), 0, 0});
    // The upright's top, at scaleY, marks a share of 1, the height of a value that took every
    // draw.
    DrawLineBetween3({scaleX * static_cast<float>(min), 0, 0}, {scaleX * static_cast<float>(min), scaleY, 0});
}

namespace {

/// Point sets of one of the generator's shapes, one set around each centre.
template <class V>
class RandomPointsShapeTest : public GeneratedTest {
public:
    static constexpr bool Flat = std::is_same_v<V, Vector2>;

    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("shape", shape);
        for (size_t i = 0; i < counts.size(); ++i) {
            // The index makes each label unique, and the fields follow the size of `counts`;
            // `centers` must have an entry for each of them.
            fields.Add(fmt::format("count{}", i), counts[i]).Add(fmt::format("center{}", i), centers[i]);
        }
        fields.Add("size", size).Add("radius", radius);
        if constexpr (Flat) fields.Add("innerRadius", innerRadius);
    }
    /// The shapes that the generator knows; for any other value the sets stay empty.
    static constexpr int ShapeCount = Flat ? 5 : 4;

    void Generate() override {
        // Cleared ahead of the shape check, which leaves one empty set per count when the shape is
        // unknown.
        pointSets.assign(counts.size(), {});
        if (shape < 0 || shape >= ShapeCount) {
            lastShape = shape;
            LogInfo("No such shape: ", shape);
            return;
        }
        // Held by reference, so that the draws advance the shared generator itself and the next
        // run differs.
        XorShiftRandom& random = XorShiftRandom::Shared();
        for (size_t i = 0; i < counts.size(); ++i) {
            std::vector<V>& set = pointSets[i];
            for (int j = 0; j < counts[i]; ++j) {
                V p{};
                if constexpr (Flat) {
                    switch (shape) {
                        case 0: p = random.PointInSquare(size); break;
                        case 1: p = random.PointOnSquare(size); break;
                        case 2: p = random.PointInCircle(radius); break;
                        case 3: p = random.PointInAnnulus(innerRadius, radius); break;
                        // Only 4 gets here, since the check above has turned away other values.
                        // The numbering differs by dimension: 3 is the ring in 2D but the sphere's
                        // surface in 3D.
                        default: p = random.PointOnCircle(radius); break;
                    }
                } else {
                    switch (shape) {
                        case 0: p = random.PointInCube(size); break;
                        case 1: p = random.PointOnCube(size); break;
                        case 2: p = random.PointInSphere(radius); break;
                        default: p = random.PointOnSphere(radius); break;
                    }
                }
                // The generator's shapes are taken as centred on the origin, and the shift puts
                // each set round its own centre. A set without a centre makes `at` throw.
                set.push_back(p + centers.at(i));
            }
        }
        lastShape = shape;
        LogInfo(pointSets.size(), " sets of shape ", shape);
    }
    /// The points by the shape that they were made for, with the outline of the filled ones: the square or cube,
    /// the disc's circle or sphere, the ring's two circles.
    void OnDrawGizmos() override {
        // Tests the shape of the stored points, not the `shape` field, which may have been edited
        // since without a new run.
        if (lastShape < 0 || lastShape >= ShapeCount) return;
        const float half = size / 2;
        for (size_t i = 0; i < pointSets.size(); ++i) {
            const V centre = centers.at(i);
            if constexpr (Flat) {
                DrawPoints2(pointSets[i], PointRadius);
                if (lastShape == 0) DrawAxisAlignedBox2({centre - Vector2{half, half}, centre + Vector2{half, half}});
                if (lastShape == 2 || lastShape == 3) DrawCircle2At(centre, radius);
                if (lastShape == 3) DrawCircle2At(centre, innerRadius);
            } else {
                DrawPoints3(pointSets[i], PointRadius);
                if (lastShape == 0) {
                    DrawAxisAlignedBox3({centre - Vector3{half, half, half}, centre + Vector3{half, half, half}});
                }
                if (lastShape == 2) Gizmos::DrawWireSphere(centre, radius);
            }
        }
    }

    int lastShape = 0;
    std::vector<std::vector<V>> pointSets;
    int shape = 2;
    std::vector<int> counts{200, 80};
    std::vector<V> centers{V{} - Offset, V{} + Offset};  // One a set.
    float size = 3;
    float radius = 2;
    float innerRadius = 1;

protected:
    void Start() override { Generate(); }

private:
    // Half the distance between the two default centres. With radius 2 the discs span x from -4.5
    // to -0.5 and from 0.5 to 4.5, so the sets stay apart.
    static constexpr V Offset = [] {
        if constexpr (Flat) {
            return V{2.5f, 0};
        } else {
            return V{2.5f, 0, 0};
        }
    }();
};

/// Points spread evenly over a triangle of three handles.
class RandomTriangleTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override { fields.Add("generate", generate).Add("count", count); }
    void Generate() override {
        // The corners are read once per run, while the gizmos read them at each draw: after a
        // handle moves, the outline follows at once and the points wait for the next flip.
        const Vector3 a = GetPosition3(vertexA), b = GetPosition3(vertexB), c = GetPosition3(vertexC);
        points.clear();
        for (int i = 0; i < count; ++i) points.push_back(XorShiftRandom::Shared().PointInTriangle(a, b, c));
        LogInfo(points.size(), " points in the triangle");
    }
    void OnDrawGizmos() override {
        SetColorBlue();
        DrawPoints3(points, PointRadius * 0.5f);
        SetColorGray();
        DrawTriangle3({GetPosition3(vertexA), GetPosition3(vertexB), GetPosition3(vertexC)});
    }

    std::vector<Vector3> points;
    int count = 300;
    Handle vertexA, vertexB, vertexC;

protected:
    void Start() override { Generate(); }
};

/// Where random rotations take the diagonal (1, 1, 1) x `radius`: the points should cover the sphere of `radius` x
/// the root of 3 evenly.
class RandomRotationTest : public GeneratedTest {
public:
    void ListFields(TestFields& fields) override {
        fields.Add("generate", generate).Add("count", count).Add("radius", radius);
    }
    void Generate() override {
        points.clear();
        // A rotation keeps lengths, so at radius 3 each point should lie about 5.2 from the
        // origin; only its direction varies.
        for (int i = 0; i < count; ++i)
            points.push_back(XorShiftRandom::Shared().NextRotation() * (Vector3{1, 1, 1} * radius));
        LogInfo(points.size(), " rotations");
    }
    void OnDrawGizmos() override {
        SetColorBlue();
        DrawPoints3(points, PointRadius * 0.5f);
    }

    std::vector<Vector3> points;
    int count = 500;
    float radius = 3;

protected:
    void Start() override { Generate(); }
};

/// Runs of each kind of value that the generator gives, `count` at a time: flipping one of the seven switches draws
/// a new run of its kind, and the log shows it. The words and the integers may come from the engine's generator.
/// The gizmos plot the run: each value at its share of its kind's range, a colour in its own colour.
class RandomValuesTest : public GeometryTestBase {
public:
    // The numbers index Names, `switches` and `seen`, so a new kind needs its name at the same
    // position and a higher KindCount.
    enum class Kind { Words = 0, BelowMax = 1, InRange = 2, Floats = 3, Bytes = 4, Bools = 5, Colors = 6 };
    static constexpr int KindCount = 7;
    static constexpr const char* Names[KindCount] = {"words", "belowMax", "inRange", "floats",
                                                     "bytes", "bools",    "colors"};

    void ListFields(TestFields& fields) override {
        for (int k = 0; k < KindCount; ++k) fields.Add(Names[k], switches[k]);
        fields.Add("count", count).Add("min", min).Add("max", max).Add("useEngineRandom", useEngineRandom);
    }
    // Draw adds one entry to `plot` for each text it returns, so clearing both keeps them in step.
    void Generate(Kind kind) {
        results.clear();
        plot.clear();
        for (int i = 0; i < count; ++i) results.push_back(Draw(kind));
        lastKind = kind;
    }
    void OnDrawGizmos() override {
        for (int k = 0; k < KindCount; ++k) {
            // Each flip is handled in order of kind, and each run replaces the last: if two
            // switches flip between draws, the higher-numbered kind is the one shown.
            if (switches[k] != seen[k]) Generate(static_cast<Kind>(k));
            seen[k] = switches[k];
        }
        for (size_t i = 0; i < plot.size(); ++i) {
            SetColor(plot[i].colour);
            // Lays the run out from left to right: 20 values span x from -3 to 2.7, and shares of
            // 0 to 1 become heights of 0 to 4.
            DrawPoint3({0.3f * static_cast<float>(i) - 3, 4 * plot[i].share, 0});
        }
        std::string line = fmt::format("{} {}:", results.size(), Names[static_cast<int>(lastKind)]);
        for (const std::string& text : results) line += " " + text;
        LogInfo(line);
    }

    XorShiftRandom random;
    std::vector<std::string> results;
    int count = 20;
    int min = -5;
    int max = 10;  // Excluded.
    // Covers the floats too; bytes, bools and colours come from `random` whatever this says.
    bool useEngineRandom = false;

protected:
    void Start() override { Generate(Kind::Words); }

private:
    struct Plotted {
        float share;  // Of the kind's range, 0 to 1.
        Color colour;
    };

    /// Draws one value, plots it and returns its text.
    std::string Draw(Kind kind) {
        // The bounds are doubles because the span of all ints, 2^32 - 1, would overflow an int.
        // For example, 1 in the range -5 to 10 gives 6 / 15 = 0.4. An empty range gives 0 instead
        // of a division by zero.
        const auto plotted = [this](auto value, double low, double high, Color colour = Color::White) {
            const double span = high - low;
            plot.push_back({span > 0 ? static_cast<float>((static_cast<double>(value) - low) / span) : 0, colour});
            return fmt::format("{}", value);
        };
        constexpr int Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
        switch (kind) {
            case Kind::Words:
                // The cast reads the word as signed, so that it fits the same axis as the engine's
                // ints: a word with all bits set becomes -1 and lands close to the middle.
                return plotted(
                    useEngineRandom ? Random::Range(Lowest, Highest) : static_cast<std::int32_t>(random.NextUInt()),
                    Lowest, Highest);
            case Kind::BelowMax: return plotted(useEngineRandom ? Random::Range(0, max) : random.Next(max), 0, max);
            case Kind::InRange:
                return plotted(useEngineRandom ? Random::Range(min, max) : random.Range(min, max), min, max);
            case Kind::Floats: return plotted(useEngineRandom ? Random::Value() : random.NextFloat(), 0, 1);
            case Kind::Bytes: return plotted(static_cast<int>(random.NextByte()), 0, 255);
            case Kind::Bools: {
                const bool value = random.NextBool();
                plot.push_back({value ? 1.0f : 0.0f, Color::White});
                return fmt::format("{}", value);
            }
            case Kind::Colors: {
                const Color32 c = random.NextColor32();
                // A colour has no place on a scale, so it sits at half height and shows its value
                // by its own colour.
                plot.push_back({0.5f, Color::FromBytes(c.r, c.g, c.b)});
                return fmt::format("rgb({}, {}, {})", c.r, c.g, c.b);
            }
        }
        // Reached only by a value outside the enumeration, as each case returns.
        return {};
    }

    std::vector<Plotted> plot;

    bool switches[KindCount] = {};
    bool seen[KindCount] = {};
    Kind lastKind = Kind::Words;
};

// Its initialisation runs the lambda, which is what registers the scenes; the value itself is not
// read.
[[maybe_unused]] const bool randomScenesRegistered = [] {
    SceneRegistry::AddPlain<RandomPointsShapeTest<Vector2>>("RandomPoints2DTest");
    SceneRegistry::AddPlain<RandomPointsShapeTest<Vector3>>("RandomPoints3DTest");
    SceneRegistry::Add({"RandomRangeHistogramTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test =
                                SceneRegistry::AddTest<RandomRangeHistogramTest>(root, "RandomRangeHistogramTest");
                            // This test has no Start that draws, unlike the other generated ones,
                            // so without this call it would stay empty until the first flip.
                            test.Generate();
                            return test;
                        }});
    SceneRegistry::Add({"RandomTriangleTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<RandomTriangleTest>(root, "RandomTriangleTest");
                            // Generate and the gizmos read all three handles, so they must be set
                            // before the test starts.
                            test.vertexA = SceneRegistry::MakeHandle(root, "vertexA", {{-3, -2, 0}});
                            test.vertexB = SceneRegistry::MakeHandle(root, "vertexB", {{3, -1, 0}});
                            test.vertexC = SceneRegistry::MakeHandle(root, "vertexC", {{0, 3, 1}});
                            return test;
                        }});
    SceneRegistry::AddPlain<RandomRotationTest>("RandomRotationTest");
    SceneRegistry::AddPlain<RandomValuesTest>("RandomValuesTest");
    return true;
}();

}  // namespace
}  // namespace undercut::geometry_tests
