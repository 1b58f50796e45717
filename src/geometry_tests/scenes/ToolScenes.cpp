#include "engine/scene/Scenes.h"
#include "geometry_tests/common/SceneRegistry.h"
#include "tools/analytics/AnalyticsTracker.h"

// The developer tools that are tried by hand beside the geometry scenes.
namespace undercut::geometry_tests {
namespace {

/// Shows the analytics demo's buttons over the viewer while the scene is open: each sends one sample hit.
class AnalyticsDemoTest : public GeometryTestBase {
public:
    static constexpr const char* DemoScene = "AnalyticsDemoScene";

    void OnDrawGizmos() override {
        LogInfo("Each button at the top left sends one sample hit of its type, as client ",
                AnalyticsTracker::get_ClientId());
    }

protected:
    // With the scene's activity, which ends at once when the viewer opens another scene or this one again.
    void OnEnable() override {
        if (!Scenes::Exists(DemoScene)) return LogWarning("The analytics demo needs the viewer's window");
        if (!Scenes::IsLoaded(DemoScene)) Scenes::Load(DemoScene);
    }
    void OnDisable() override { Scenes::Unload(DemoScene); }
};

[[maybe_unused]] const bool toolScenesRegistered = SceneRegistry::AddPlain<AnalyticsDemoTest>("AnalyticsDemo", false);

}  // namespace
}  // namespace undercut::geometry_tests
