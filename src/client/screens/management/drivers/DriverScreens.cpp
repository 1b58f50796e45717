/*
 * Fills three tabs about one driver: attributes, traits and career. The shared base does the
 * common part of Show, the person card and the team button, and then calls the tab's ShowDriver
 * for the rest. The driver is read from the screen's data each time, so a tab keeps no driver of
 * its own, but it needs one as its data before it is shown.
 */
#include "client/screens/management/drivers/DriverScreens.h"

#include "base/Lists.h"
#include "client/screens/management/drivers/ImprovementPointsPopup.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/TraitView.h"
#include "client/widgets/people/ValueStepper.h"
#include "client/widgets/rows/SimpleRows.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/standings/CareerHistory.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverDetailScreen);
REGISTER_BEHAVIOUR(DriverTraitsScreen);
REGISTER_BEHAVIOUR(DriverCareerScreen);

void DriverScreenBase::Wire(Fields& fields) {
    DetailScreenBase::Wire(fields);
    WIRE(fields, personCard, teamButton);
    teamButton->OnClick(*this, [this] {
        UiManager::get_Instance().ShowScreenWithData(Screens::kTeamDetail, Required(get_Data<Driver>()).GetTeam());
    });
}

void DriverScreenBase::Show() {
    DetailScreenBase::Show();
    Driver& driver = Required(get_Data<Driver>());
    personCard->SetPerson(driver);
    // A driver without a team has no team page to open, so the button goes and its handler is out
    // of reach.
    teamButton->SetActive(!driver.IsUnattached());
    ShowDriver(driver);
}

void DriverScreenBase::OnActionPressed() {
    UiManager::get_Instance().ShowScreenWithData(Screens::kDetailTabs, get_Data());
}

void DriverDetailScreen::Wire(Fields& fields) {
    DriverScreenBase::Wire(fields);
    WIRE(fields, attributes, modifiers, developmentPanel, noDevelopmentObject, notOwnDriverObject, developmentGauge,
         bankedPointsText, improveButton);
    improveButton->OnClick(
        *this, [this] { PopupLayer::GetPopup<ImprovementPointsPopup>().ShowFor(Required(get_Data<Driver>())); });
}

void DriverDetailScreen::PlayCardAnimation() {
    personCard->TriggerSecondAnimation();
}

void DriverDetailScreen::ShowGains(const std::vector<int>& gains) {
    // The redraw comes first because it binds the attributes to the driver's new values; the marks
    // are then put on top. The caller passes one gain per attribute, in the order of
    // kDriverAttributes.
    Show();
    attributes->ShowGains(gains);
}

void DriverDetailScreen::ShowDriver(Driver& driver) {
    attributes->Bind(driver);
    ShowDevelopment(driver);
    const std::vector<ModifierEntry> entries = driver.stats.RebuildModifiers(driver.traits, driver.HasTeamUpgrades());
    modifiers->Fill<SignedAmountLabel>(Count(entries),
                                       [&](SignedAmountLabel& row, int i) { row.Show(At(entries, i)); });
}

void DriverDetailScreen::ShowDevelopment(const Driver& driver) {
    const DriverDevelopment& development = driver.development;
    const bool isOwn = driver.IsInPlayerTeam();
    // Exactly one of the three objects below is active. An own driver with no points but some room
    // left still gets the panel, only with the improve button disabled; with neither points nor
    // room, the note about no development takes its place.
    const bool canDevelop = development.points > 0 || driver.stats.SumRoomToPotential() > 0;
    notOwnDriverObject->SetActive(!isOwn);
    noDevelopmentObject->SetActive(isOwn && !canDevelop);
    developmentPanel->SetActive(isOwn && canDevelop);
    developmentGauge->SetValue(false, false, true, true, development.pool, DriverDevelopment::kMaximum);
    GameUtility::SetNumberText(bankedPointsText, development.points);
    improveButton->SetInteractable(development.points > 0);
}

void DriverTraitsScreen::Wire(Fields& fields) {
    DriverScreenBase::Wire(fields);
    WIRE(fields, traitViews, traitCards);
}

void DriverTraitsScreen::ShowDriver(Driver& driver) {
    // One card says there is room for more; the cards of further empty slots give their room to the rest.
    bool showsEmpty = false;
    // With traits in slots 0 and 2 of four, cards 0, 1 and 2 stay and card 3 is hidden, since slot
    // 1 has already served as the empty one.
    for (int slot = 0; slot < Count(traitViews); ++slot) {
        const TraitEntry* trait = driver.traits.GetTraitInSlot(slot);
        At(traitViews, slot)->SetTrait(trait, driver);
        GameUtility::SetActiveIfChanged(At(traitCards, slot), trait || !showsEmpty);
        // Raised only after the card has been set, or the first empty card would be hidden as
        // well.
        showsEmpty = showsEmpty || !trait;
    }
}

void DriverCareerScreen::Wire(Fields& fields) {
    DriverScreenBase::Wire(fields);
    WIRE(fields, seasons, racesText, winsText, podiumsText, titlesText);
}

void DriverCareerScreen::ShowDriver(Driver& driver) {
    const CareerHistory& history = *driver.careerHistory;
    const int count = history.GetRecordCount();
    // The records run from the oldest to the latest and the rows the other way: with three
    // records, row 0 shows record 2 and row 2 shows record 0.
    seasons->Fill<CareerSeasonRow>(count,
                                   [&](CareerSeasonRow& row, int i) { row.Setup(At(history.records, count - 1 - i)); });
    seasons->RequestScrollToTop();
    // The totals count the races of this season too, which go into a row of their own only when it ends.
    const CareerSeasonRecord current = history.GetUnrecordedSeason().value_or(CareerSeasonRecord{});
    GameUtility::SetNumberText(racesText, history.GetTotalRaces() + current.races);
    GameUtility::SetNumberText(winsText, history.GetTotalWins() + current.wins);
    GameUtility::SetNumberText(podiumsText, history.GetTotalPodiums() + current.podiums);
    // Unlike the three figures above, the titles take nothing from the season under way.
    GameUtility::SetNumberText(titlesText, history.GetTotalTitles());
}

}  // namespace undercut
