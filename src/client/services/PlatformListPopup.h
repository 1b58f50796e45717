#pragma once

#include <string>
#include <vector>

#include "client/ui/popups/AnimatedPanel.h"
#include "engine/scene/Prefab.h"

namespace undercut {

struct PlatformListEntry {
    std::string title;
    std::string detail;
    bool isEarned = false;
    bool isRecord = false;  // A score, which can be low but is never locked.
};

/// The list of achievements or of scores.
class PlatformListPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void Show(std::string_view titleKey, const std::vector<PlatformListEntry>& entries);

private:
    Ref<Label> titleText;
    Ref<Button> closeButton;
    Ref<GameObject> rows;
    Prefab rowPrefab;
};

}  // namespace undercut
