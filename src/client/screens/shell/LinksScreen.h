#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/championship/ChampionshipDefinition.h"

#include <array>

namespace undercut {

class ChampionshipIconImage;

/// The main menu. A narrow window also shows the three series of a career, from the lowest up, and a window resized on
/// the menu follows at once.
class LinksScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }

protected:
    void Update() override;

private:
    static void StartQuickRace();

    Ref<GameObject> tabletObject;
    std::array<Ref<ChampionshipIconImage>, kTierCount> seriesIcons;  // From the lowest tier up.
};

}  // namespace undercut
