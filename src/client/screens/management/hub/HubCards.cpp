/*
 * Fills the cards that the hub's screens share: a team's banner, a driver's standing, the next
 * race and a winter change of seat. The screens pass in model objects, and the cards copy what
 * they need into their labels and images, so they have to be filled again when the model changes.
 * Helpers above the cards decide what may be shown, such as a place, a round or a countdown.
 * Numbers and names reach the localised texts through the shared TextArgs, which has to be set
 * just before the text that reads it.
 */
#include "client/screens/management/hub/HubCards.h"

#include <algorithm>

#include "base/Math.h"
#include "client/screens/management/hub/DayByDayPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarketLists.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

// The handler keeps a Ref and tests it when the button is pressed, so a press does nothing if the
// driver is gone by then.
void LinkToDriver(Button& button, Behaviour& owner, Driver& driver) {
    button.OnClick(owner, [driver = Ref(&driver)] {
        if (driver) UiManager::get_Instance().ShowScreenWithData(Screens::kDriverDetail, driver);
    });
}

/// The team's own colour, unless that is a grey, which would only dull the card.
Color PickWashColour(const TeamColours& colours) {
    constexpr float kLeastChroma = 0.15f;
    const Color own = colours[TeamColourSlot::Interface];
    // The spread between the strongest and weakest channel measures how far the colour is from
    // grey. Channels of 0.60, 0.55 and 0.50 spread by 0.10, below the limit, so the second livery
    // colour is used; 0.8, 0.1 and 0.1 spread by 0.7 and stay.
    const auto [lowest, highest] = std::minmax({own.r, own.g, own.b});
    return highest - lowest >= kLeastChroma ? own : colours[TeamColourSlot::Livery2];
}

std::string GetRaceCountdownText(DateTime raceDay) {
    constexpr int kWeekDays = 7;
    // Both sides drop their time of day, so this counts whole calendar days.
    const int days = (raceDay.Date() - Game::Current().clock->GetDate().Date()).Days();
    if (days <= 0) return Localisation::GetText("Hub.Race.Today");
    // Whole weeks, rounded down: 6 days give 0 and read as this week, 13 give 1 and read as next
    // week, and 14 give 2. The number stays in TextArgs for the text that counts the weeks.
    TextArgs::number = days / kWeekDays;
    if (TextArgs::number == 0) return Localisation::GetText("Hub.Race.ThisWeek");
    return Localisation::GetText(TextArgs::number == 1 ? "Hub.Race.NextWeek" : "Hub.Race.InWeeks");
}

/// Before the first points the table is in its starting order, and a team or driver that has just come into it, up
/// or down a tier or from another team, has not raced in it yet: neither is a place to show, so these give 0.
int GetShownPlace(const Championship& championship, const ChampionshipStandingsEntry* entry) {
    // The entry is tested before it is read, so a team or driver without one also gives 0.
    return championship.standings.HasPoints() && entry && entry->races > 0 ? entry->GetPosition() : 0;
}

std::string GetRaceCountText(const Championship& championship) {
    // A season that is over has no round to count, and a team that has just come into the series ran none of it.
    if (championship.IsLastEventFinished()) return championship.GetLocalisedName();
    TextArgs::text2 = championship.GetLocalisedName();
    // The index counts from 0, so index 4 is shown as round 5. The clamp keeps the round within
    // the season even if the index is -1 or has reached the event count.
    TextArgs::number = Math::Clamp(championship.currentEventIndex + 1, 1, championship.GetEventCount());
    TextArgs::number2 = championship.GetEventCount();
    return Localisation::GetText("Hub.RaceCount");
}

}  // namespace

REGISTER_BEHAVIOUR(TeamBanner);
REGISTER_BEHAVIOUR(DriverStandingCard);
REGISTER_BEHAVIOUR(NextRaceCard);
REGISTER_BEHAVIOUR(PersonLinkButton);

void ShowTeamRank(RatingGauge& gauge, int place, int teamCount) {
    gauge.SetValue(place > 0, false, true, true, static_cast<float>(place), static_cast<float>(teamCount));
}

void TeamBanner::Wire(Fields& fields) {
    WIRE(fields, championshipIcon, teamLogo, livery, teamTint, raceCountText, teamNameText, managerNameText,
         positionText, managerPanel);
}

void TeamBanner::Show(const Team& team) {
    championshipIcon->SetChampionship(*team.championship);
    teamLogo->SetTeam(&team);
    livery->SetTeam(team);
    // A pale or grey team colour is swapped for a livery colour here; the livery image itself is
    // set from the team directly.
    teamTint->SetColour(PickWashColour(team.colours));
    raceCountText->SetText(GetRaceCountText(*team.championship));
    teamNameText->SetLiteralText(team.GetDisplayName());
    // The label below gets the player's name whichever team is shown, so it is this switch that
    // ties the manager's panel to the player's own team.
    managerPanel->SetActive(team.IsPlayerTeam());
    managerNameText->SetLiteralText(Game::Current().player->name);
    GameUtility::SetOrdinalText(GetShownPlace(*team.championship, team.GetStandingEntry()), positionText);
}

void DriverStandingCard::Wire(Fields& fields) {
    WIRE(fields, portrait, seatText, nameText, positionText, pointsText, button);
}

void DriverStandingCard::Show(Driver& driver) {
    portrait->SetPerson(driver);
    TextArgs::number = driver.GetSeatIndex() + 1;
    LocalisedText::SetText("Hub.Seat", seatText);
    nameText->SetLiteralText(driver.name);
    const ChampionshipStandingsEntry* entry = driver.GetStandingEntry();
    // Used only as a test of whether there is a place to show; the number itself comes from
    // GetSeasonPlace. The driver must have a team, since its championship is read here.
    const bool placed = GetShownPlace(*driver.GetTeam()->championship, entry) > 0;
    GameUtility::SetOrdinalText(placed ? driver.GetSeasonPlace() : 0, positionText);
    // Replaces the seat number set above, which the seat's text has already used. A driver without
    // an entry shows 0 points.
    TextArgs::number = entry ? entry->GetPoints() : 0;
    LocalisedText::SetText(Localisation::GetCountKey("Hub.Points", TextArgs::number), pointsText);
    LinkToDriver(*button, *this, driver);
}

void NextRaceCard::Wire(Fields& fields) {
    WIRE(fields, circuitText, dateText, countdownText, flag, circuitImage, raceObject, seasonOverObject);
}

void NextRaceCard::Show(const Championship& championship) {
    const bool isSeasonOver = championship.IsLastEventFinished();
    raceObject->SetActive(!isSeasonOver);
    seasonOverObject->SetActive(isSeasonOver);
    // Leaves before the current event is read, as there is no next race to describe. The race's
    // labels keep their old contents in the object that was just switched off.
    if (isSeasonOver) return;
    const RaceWeekend& weekend = championship.GetCurrentEvent();
    circuitText->SetText(weekend.circuit->GetTitleText());
    flag->SetCountry(weekend.circuit->GetCountryId());
    circuitImage->SetCircuit(*weekend.circuit);
    dateText->SetText(DateCard::FormatDate(weekend.date));
    countdownText->SetText(GetRaceCountdownText(weekend.date));
}

void PersonLinkButton::Wire(Fields& fields) {
    WIRE(fields, portrait, teamLogo, nameText, teamText, stateText, button);
}

void PersonLinkButton::Setup(const MarketMove& move) {
    // A move needs both its drivers: the incoming one fills the row and must have a team, and the
    // outgoing one gives the name in the state text.
    Driver& driver = Required(move.incoming);
    portrait->SetPerson(driver);
    teamLogo->SetTeam(driver.GetTeam());
    nameText->SetLiteralText(driver.name);
    teamText->SetLiteralText(driver.GetTeam()->GetDisplayName());
    TextArgs::text2 = move.outgoing->lastName;
    // Released is tested first, so a move marked both released and retired reads as released. One
    // with neither mark reads as a driver who left.
    LocalisedText::SetText(move.released  ? "Hub.Move.Released"
                           : move.retired ? "Hub.Move.Retired"
                                          : "Hub.Move.Left",
                           stateText);
    SetProperty("highlighted", driver.IsInPlayerTeam());
    LinkToDriver(*button, *this, driver);
}

}  // namespace undercut
