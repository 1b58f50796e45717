#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/car/upgrades/UpgradeId.h"

namespace undercut {

class UpgradeItemPanel;
class UpgradeTreeView;

/// The upgrade tree beside the details of the selected upgrade.
class UpgradeDetailScreen : public ScreenBase {
public:
    /// Shows the screen with that upgrade selected and highlighted.
    static void Open(UpgradeId id);

    void Wire(Fields& fields) override;
    void Show() override;

    void ShowItem(UpgradeId id);
    UpgradeId GetSelectedItem() const { return selectedItem; }

private:
    Ref<UpgradeTreeView> treeView;
    Ref<UpgradeItemPanel> itemPanel;
    UpgradeId selectedItem = UpgradeId::DesignStudio;
    bool highlightSelected = false;  // On the next show only.
};

}  // namespace undercut
