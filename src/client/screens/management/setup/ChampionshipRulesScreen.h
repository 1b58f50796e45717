#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/championship/ChampionshipRules.h"

namespace undercut {

class Championship;
class ChampionshipIconImage;
class OptionSelector;
class UiItemList;

/// Pages through the championships and edits the rules of the one on show. It opens on the championship that it is
/// shown with, or else on the player's.
class ChampionshipRulesScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override;

private:
    Championship& GetSelected() const;
    /// Drops the edits that have not been saved.
    void OnChampionshipChanged();
    void ReadToggles();
    void ShowPoints();

    // Each list is in the order of its enumeration.
    std::vector<Ref<Toggle>> incidentToggles, specPartToggles, pointsToggles;
    Ref<Toggle> refuellingToggle, doublePointsToggle;
    Ref<OptionSelector> selector;
    Ref<ChampionshipIconImage> championshipIcon;
    Ref<Label> nameText, descriptionText;
    Ref<UiItemList> pointsChart;
    ChampionshipRules draft;
};

}  // namespace undercut
