#pragma once

#include "engine/UiFwd.h"
#include "model/car/upgrades/UpgradeId.h"

#include <array>
#include <functional>
#include <vector>

namespace undercut {

/// One upgrade in the tree, and the lines that lead on from it.
class UpgradeTreeNode : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(bool selected, bool highlighted);
    /// Fills the node, then its lines, then the nodes that those lead to.
    void Play();

    UpgradeId itemKey = UpgradeId::None;
    Ref<Toggle> toggle;
    std::vector<Ref<UpgradeTreeNode>> children;

private:
    Coroutine FillOutwards();
    Coroutine Fill(const char* property);

    Ref<Label> nameText;
};

/// The three tiers of upgrades, each a tree with a count of what is built.
class UpgradeTreeView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(std::function<void(UpgradeId)> onSelected, UpgradeId selectedItem, bool showHighlight);

private:
    std::vector<Ref<UpgradeTreeNode>> nodes;
    std::array<Ref<Label>, kUpgradeTierCount> progressTexts;
};

}  // namespace undercut
