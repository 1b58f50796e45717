/*
 * Declares a screen that sets two award cards side by side, one for a driver and one for a team,
 * for the championship its selector stands on. The screen owns the selector and the art around the
 * cards. A card is handed finished values and holds no model object of its own.
 */
#pragma once

#include "base/Color.h"
#include "base/Money.h"
#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class OptionSelector;
class PortraitHolder;
class TeamLogo;
class TintedTextureImage;

/// The figures of one award.
class AwardCard : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const std::string& winner, int expectedPosition, int position, Money prize, Color colour, bool isPlayers);

private:
    Ref<Label> winnerText;
    Ref<Label> expectedText;
    Ref<Label> finishedText;
    Ref<Label> prizeText;
    Ref<Graphic> teamTint;
    Ref<GameObject> playerMarker;
};

/// Each championship's driver and team of the season.
class ChampionshipComparisonScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    void OnChampionshipChanged();

    Ref<OptionSelector> championshipSelector;
    Ref<AwardCard> driverAward;
    Ref<AwardCard> teamAward;
    Ref<PortraitHolder> portrait;
    Ref<TeamLogo> teamLogo;
    Ref<TintedTextureImage> teamLivery;
};

}  // namespace undercut
