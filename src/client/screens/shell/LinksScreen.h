#pragma once

#include "client/services/Settings.h"
#include "client/ui/navigation/ScreenBase.h"
#include "model/season/championship/ChampionshipDefinition.h"

#include <array>

namespace undercut {

class ChampionshipIconImage;

/// The main menu. A narrow window also shows the three series of a career, from the lowest up, and a window resized on
/// the menu follows at once. Its links to the game's pages show only those whose address is set.
class LinksScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }
    /// A career, the choice the menu marks.
    bool TakeMarkedChoice() override;

protected:
    void Update() override;

private:
    static void OpenSaveSlots();
    static void StartQuickRace();
    static void OpenLink1() { OpenLink(WebLink::Site); }
    static void OpenLink2() { OpenLink(WebLink::Community); }
    static void OpenLink3() { OpenLink(WebLink::News); }
    static void OpenLink(WebLink link);

    Ref<GameObject> tabletObject;
    std::array<Ref<ChampionshipIconImage>, kTierCount> seriesIcons;  // From the lowest tier up.
    std::array<Ref<GameObject>, 3> linkButtons;                      // The site, the community and the news.
};

}  // namespace undercut
