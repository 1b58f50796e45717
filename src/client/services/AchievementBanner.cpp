#include "client/services/AchievementBanner.h"

#include "client/ui/AnimatorParameterIds.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(AchievementBanner);

void AchievementBanner::Show(const std::string& name) {
    Prefab::Named("AchievementBanner").Instantiate<AchievementBanner>(nullptr).nameText->SetText(name);
}

void AchievementBanner::Wire(Fields& fields) {
    WIRE(fields, nameText, animator);
}

void AchievementBanner::Update() {
    if (animator->IsInState(AnimatorParameterIds::kClosed)) GetGameObject().Destroy();
}

}  // namespace undercut
