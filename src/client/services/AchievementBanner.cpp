#include "client/services/AchievementBanner.h"

#include "client/ui/AnimatorParameterIds.h"
#include "engine/Ui.h"
#include "engine/scene/World.h"

namespace undercut {

namespace {

constexpr std::string_view kEntering = "In";  // The banner's first state.

}  // namespace

REGISTER_BEHAVIOUR(AchievementBanner);

void AchievementBanner::Show(const std::string& name) {
    // Two won at once, such as a season's and its title's, would otherwise lie exactly one on the other.
    if (AchievementBanner* showing = World::FindOfType<AchievementBanner>()) return showing->waiting.push_back(name);
    Prefab::Named("AchievementBanner").Instantiate<AchievementBanner>(nullptr).nameText->SetText(name);
}

void AchievementBanner::Wire(Fields& fields) {
    WIRE(fields, nameText, animator);
}

void AchievementBanner::Update() {
    if (!animator->IsInState(AnimatorParameterIds::kClosed)) return;
    if (waiting.empty()) {
        // Out of the search at once, so that one won later in this frame gets a banner of its own.
        GetGameObject().SetActive(false);
        return GetGameObject().Destroy();
    }
    nameText->SetText(waiting.front());
    waiting.pop_front();
    animator->Play(kEntering);
}

}  // namespace undercut
