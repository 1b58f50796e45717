#pragma once

#include <chrono>

#include "geometry/shapes/Plane3.h"
#include "geometry_tests/common/SceneRegistry.h"

namespace undercut::geometry_tests {

/// Checks the library's matrix builders against the engine's own products, and casts a planar shadow of a box from
/// a light with the library's shadow projection.
class MatrixTest : public GeometryTestBase {
public:
    void ListFields(TestFields& fields) override { fields.Add("runChecks", runChecks).Add("directional", directional); }
    void OnDrawGizmos() override;

    /// Logs each check's expected and actual value and its verdict; returns how many hold.
    int RunMatrixChecks();
    /// A check that holds goes to the warning channel, one that fails to the error channel.
    static void Report(bool passed, const std::string& text);
    void StartTimer() { startTime = std::chrono::steady_clock::now(); }
    double GetElapsedSeconds() const;

    std::chrono::steady_clock::time_point startTime;
    Plane3 plane;
    Ref<GameObject> box;    // Whose transform places the shadowed box.
    Ref<GameObject> light;  // Shines along its forward when directional, else from its position.
    bool directional = false;
    bool runChecks = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool lastRunChecks = false;
};

}  // namespace undercut::geometry_tests
