/*
 * Compares the MatrixMath builders with matrices composed from the engine's TRS and products, and
 * draws a box with its planar shadow. Start sets the ground plane, which the drawing reads, and
 * runs the comparisons once; Update runs them again when the runChecks field changes. Each
 * comparison passes through one lambda that prints both values, judges them with Same and sends
 * the verdict to Report. The drawing is independent of the checks: it rebuilds the shadow matrix
 * from the light on each call and sends the cube's edges through two matrices.
 */
#include "geometry_tests/scenes/MatrixTest.h"

#include "geometry/math/MatrixMath.h"

namespace undercut::geometry_tests {
namespace {

namespace MM = MatrixMath;

std::string Text(const Matrix4x4& m) {
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += fmt::format("{}({:.5f}, {:.5f}, {:.5f}, {:.5f})", row ? " " : "", m(row, 0), m(row, 1), m(row, 2),
                            m(row, 3));
    }
    return text;
}
std::string Text(Vector4 v) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", v.x, v.y, v.z, v.w);
}

/// The engine's equality: columns within a squared distance of 1e-10.
bool Same(Vector4 a, Vector4 b) {
    // A difference of 0.000005 in one component gives 2.5e-11 and passes; 0.00002 gives 4e-10 and
    // fails. A NaN makes the comparison false, so it fails as well.
    const Vector4 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}
// The tolerance applies to each column on its own, not to the matrix as a whole.
bool Same(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (!Same(a.columns[c], b.columns[c])) return false;
    }
    return true;
}

// T, Rot and Sc build the reference matrices: each goes through TRS with the other two parts
// neutral, so nothing from MatrixMath enters the expected side.
Matrix4x4 T(Vector3 v) {
    return Matrix4x4::TRS(v, Quaternion::Identity, {1, 1, 1});
}
Matrix4x4 Rot(Quaternion q) {
    return Matrix4x4::TRS({0, 0, 0}, q, {1, 1, 1});
}
Matrix4x4 Sc(Vector3 v) {
    return Matrix4x4::TRS({0, 0, 0}, Quaternion::Identity, v);
}

/// A unit cube's corners and edges, for the shadowed box.
constexpr std::array<std::pair<int, int>, 12> kEdges{
    {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7}, {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
// Bit 0 of the index picks the side in x, bit 1 in y and bit 2 in z: 5 is binary 101 and gives
// (0.5, -0.5, 0.5). The pairs in kEdges differ in exactly one bit, so a new numbering here needs a
// new edge table.
Vector3 Corner(int i) {
    return {i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
}

}  // namespace

void MatrixTest::Report(bool passed, const std::string& text) {
    if (passed) {
        LogWarning(text);
    } else {
        LogError(text);
    }
}

// Counts from the last StartTimer call; before one, startTime is still the clock's epoch. The
// steady clock keeps the result unaffected by changes of the system time.
double MatrixTest::GetElapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
}

void MatrixTest::Start() {
    plane = Plane3({0, 1, 0}, 0.0f);
    // Taken over before the first Update, which would otherwise repeat the checks if the field
    // starts as true.
    lastRunChecks = runChecks;
    RunMatrixChecks();
}

void MatrixTest::Update() {
    // Either direction of change triggers a run, so the field works as a button rather than as an
    // on-off switch.
    if (runChecks != lastRunChecks) RunMatrixChecks();
    lastRunChecks = runChecks;
}

int MatrixTest::RunMatrixChecks() {
    const Vector3 P{1, 2, 3}, Q{5, 4, 3}, A{3, 2, 1}, S{3, 2, 5};
    const Vector4 V{1, 2, 3, 4};
    const Quaternion R = Quaternion::AngleAxis(78, A);
    const Matrix4x4 M1 = Matrix4x4::TRS(P, R, {1, 1, 1});
    const Matrix4x4 M2 = Matrix4x4::TRS(-P, R, P);
    // The rightmost factor acts first: Q moves to the origin, the rotation is applied there, and Q
    // moves back.
    const Matrix4x4 E8 = T(Q) * Rot(R) * T(-Q);

    int passed = 0;
    // The generic parameters let the Text and Same overloads serve both the matrix checks and the
    // one vector check.
    const auto check = [&](const char* label, const auto& expected, const auto& actual) {
        LogInfo(Text(expected));
        LogInfo(Text(actual));
        const bool same = Same(expected, actual);
        Report(same, fmt::format("{}: {}", label, same));
        passed += same ? 1 : 0;
    };
    // The two in-place products overwrite their first argument, so each gets its own copy of M1,
    // which later checks still need.
    Matrix4x4 right = M1, left = M1;
    MM::MultiplyRight(right, M2);
    MM::MultiplyLeft(left, M2);
    check("Translation", T(P), MM::Translation(P));
    check("Scale", Sc(S), MM::Scale(S));
    check("Rotation", Rot(R), MM::RotationFromQuaternion(R));
    check("Rotation about an axis", Rot(Quaternion::AngleAxis(45, A)), MM::RotationAxisAngle(45, A));
    check("Rotation about x", Rot(Quaternion::AngleAxis(45, Vector3::Right)), MM::RotationX(45));
    check("Rotation about y", Rot(Quaternion::AngleAxis(45, Vector3::Up)), MM::RotationY(45));
    check("Rotation about z", Rot(Quaternion::AngleAxis(45, Vector3::Forward)), MM::RotationZ(45));
    check("Rotation about a point", E8, MM::RotationAboutPoint(Q, R));
    check("Transpose", E8.Transposed(), MM::Transpose(E8));
    check("Inverse", M1.Inverse(), MM::Inverse(M1, 1e-5f));
    check("Product", M1 * M2, MM::Multiply(M1, M2));
    check("Product in place on the right", M1 * M2, right);
    check("Product in place on the left", M2 * M1, left);
    check("Vector", M1 * V, MM::TransformVector4(M1, V));
    check("Scale, rotation, translation", Matrix4x4::TRS(P, R, S), MM::ScaleRotationTranslation(S, R, P));
    check("Rotation about a point, translation", T(P) * T(Q) * Rot(R) * T(-Q),
          MM::RotationAboutPointTranslation(Q, R, P));
    // Scale acts first, then the turn about Q, then the shift by P.
    check("Scale, rotation about a point, translation", T(P) * T(Q) * Rot(R) * T(-Q) * Sc(S),
          MM::ScaleRotationAboutPointTranslation(S, Q, R, P));
    check("Scale, translation", T(P) * Sc(S), MM::ScaleTranslation(S, P));
    // The 18 is written by hand and must follow the number of check calls above.
    LogInfo("Checks that hold: ", passed, " of 18");
    return passed;
}

void MatrixTest::OnDrawGizmos() {
    const Transform& lamp = light->transform;
    // The fourth component tells the two lights apart: 0 marks a direction, here pointing back
    // towards the light, and 1 marks a position.
    const Vector4 lightVector = directional ? Vector4(-lamp.Forward(), 0) : Vector4(lamp.GetPosition(), 1);
    const Matrix4x4 shadow = MM::ShadowProjection(plane, lightVector);
    const Matrix4x4 placement =
        Matrix4x4::TRS(box->transform.GetPosition(), box->transform.GetRotation(), box->transform.localScale);
    // The box in white, then its shadow on the plane in grey.
    for (const auto& [matrix, colour] :
         {std::pair{placement, Color::White}, std::pair{shadow * placement, Color::Grey}}) {
        SetColor(colour);
        for (const auto& [a, b] : kEdges)
            Gizmos::DrawLine(matrix.MultiplyPoint(Corner(a)), matrix.MultiplyPoint(Corner(b)));
    }
    SetColor(Color::Yellow);
    DrawPoint3(lamp.GetPosition());
    // The ground under the box, where its shadow falls.
    SetColorGray();
    DrawPlane3(plane, plane.ProjectPoint(box->transform.GetPosition()));
}

// The constant exists so that its initializer registers the scene during static initialization.
// The factory has to fill box and light, because OnDrawGizmos dereferences both without a test.
[[maybe_unused]] const bool matrixSceneRegistered =
    SceneRegistry::Add({"MatrixTest", [](GameObject& root) -> GeometryTestBase& {
                            auto& test = SceneRegistry::AddTest<MatrixTest>(root, "MatrixTest");
                            test.box = SceneRegistry::MakeHandle(root, "box", {{0, 1.5f, 0}, {10, 30, 0}, {1, 1, 1}});
                            test.light = SceneRegistry::MakeHandle(root, "light", {{2, 5, -1}, {70, 0, 0}});
                            return test;
                        }});

}  // namespace undercut::geometry_tests
