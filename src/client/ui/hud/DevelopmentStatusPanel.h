#pragma once

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/UiFwd.h"

#include <string>
#include <vector>

namespace undercut {

class UiItemList;

/// A design or an upgrade that is under way.
struct DevelopmentJob {
    std::string nameKey;
    float progress = 0;  // 0 to 1.
    Color colour;
};

/// One job's name and progress.
class DevelopmentStatusItem : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const DevelopmentJob& job);

private:
    Ref<Label> nameText, percentText;
    Ref<Image> progressBar;
};

/// The first job of one kind; a press lists the others, until the next touch anywhere else.
class DevelopmentStatusList : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Hidden without any.
    void SetJobs(std::vector<DevelopmentJob> newJobs);

protected:
    void Awake() override;
    void OnDisable() override { Collapse(); }

private:
    void Expand();
    void Collapse();
    void OnTouchDown(Vector2 screenPoint);

    Ref<Button> button;
    Ref<DevelopmentStatusItem> summaryItem;
    Ref<UiItemList> expandedList;
    Ref<GameObject> moreMarker;
    std::vector<DevelopmentJob> jobs;
};

/// The top bar's view of the parts being designed and the upgrades being built.
class DevelopmentStatusPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void RefreshProgress();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<DevelopmentStatusList> designList, upgradeList;
};

}  // namespace undercut
