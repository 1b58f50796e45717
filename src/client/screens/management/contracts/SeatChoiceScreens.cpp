/*
 * Shows a newcomer and the agreed terms beside the driver who would make way, and turns the chosen
 * seat into a transfer. `SeatChoiceScreen` does the shared display, and the two screens derived
 * from it differ in where `terms` come from and what an answer sets off. The newcomer is read from
 * the screen's data and the outgoing driver from the selector's index whenever they are needed, so
 * neither is stored.
 */
#include "client/screens/management/contracts/SeatChoiceScreens.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/screens/management/contracts/ContractOfferScreen.h"
#include "client/screens/management/drivers/DriverCardsScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/ValueStepper.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/PlayerTransfers.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

void GoOnAfterApproach() {
    GameStateManager::Current().ContinueCurrentState();
}

}  // namespace

REGISTER_BEHAVIOUR(DriverSigningScreen);
REGISTER_BEHAVIOUR(DriverReplacementScreen);

void SeatChoiceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, newcomerCard, outgoingCard, newcomerAttributes, outgoingAttributes, seatSelector, teamStatusText,
         wageText, termText, feeText);
}

void SeatChoiceScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetTopBarSubtitle("Signing.Sign");
    newcomerCard->SetPerson(GetNewcomer());
    newcomerAttributes->Bind(GetNewcomer());
    ShowTerms();

    std::vector<std::string> names;
    // Last names are escaped so that characters in them are not taken for markup.
    for (const auto& driver : Game::PlayerTeam().drivers) names.push_back(Strings::EscapeMarkup(driver->lastName));
    // The seat chosen for the newcomer outlasts a visit to the options; shown afresh, it is the weakest driver's.
    const bool keepsSeat =
        seatChosenFor == &GetNewcomer() && IsShownByBack() && seatSelector->GetIndex() < Count(names);
    // The names serve as both items and labels, but the choice is read back by index, so two
    // drivers with the same last name stay distinct. That index is used as the seat number, which
    // requires the names to be in seat order.
    seatSelector->BindItems(
        names, [this] { ShowOutgoing(); }, names,
        keepsSeat ? seatSelector->GetIndex() : PlayerTransfers::GetWeakestSeat());
    // Updated only after `keepsSeat` has been worked out; any earlier, the comparison would match
    // for every newcomer.
    seatChosenFor = &GetNewcomer();
    // Fills in the outgoing side for the starting seat, without waiting for the player to change
    // it.
    ShowOutgoing();
}

Driver& SeatChoiceScreen::GetNewcomer() const {
    return Required(get_Data<Driver>());
}

Driver& SeatChoiceScreen::GetOutgoing() const {
    return Game::PlayerTeam().GetSeatedDriver(seatSelector->GetIndex());
}

void SeatChoiceScreen::ShowTerms() {
    GameUtility::SetEnumText(teamStatusText, terms.teamStatus);
    wageText->SetText(GameUtility::FormatCurrencyLong(terms.amount));
    feeText->SetText(GameUtility::FormatCurrencyLong(terms.secondAmount));
    TextArgs::number = Game::PlayerTeam().driverTransfers->GetSigningEndYear(GetNewcomer(), terms.years);
    LocalisedText::SetText("Person.Term.Until", termText);
}

void SeatChoiceScreen::ShowOutgoing() {
    outgoingCard->SetPerson(GetOutgoing());
    outgoingAttributes->Bind(GetOutgoing());
}

void DriverSigningScreen::Open(Driver& newcomer, const ContractTerms& agreed) {
    UiManager& ui = UiManager::get_Instance();
    // The terms must be stored before the screen is shown, because `Show` displays them.
    Required(ui.GetScreen<DriverSigningScreen>(Screens::kDriverSigning)).terms = agreed;
    ui.ShowScreenWithData(Screens::kDriverSigning, &newcomer);
}

bool DriverSigningScreen::ReturnFalseHook() {
    // The seat number is captured by value now, because by the time the callback runs the outgoing
    // driver may no longer hold the seat.
    PlayerTransfers::RequestSigning(
        GetNewcomer(), GetOutgoing(), terms, DriverCardsScreen::Open,
        [seat = GetOutgoing().GetSeatIndex()] { DriverCardsScreen::PlayCardAnimation(seat); });
    return true;
}

bool DriverSigningScreen::GoHomeOnBack() {
    ConfirmWalkingAway(GetNewcomer());
    return true;
}

void DriverReplacementScreen::Wire(Fields& fields) {
    SeatChoiceScreen::Wire(fields);
    WIRE(fields, declineButton);
    declineButton->OnClick(*this, [this] { Decline(); });
}

void DriverReplacementScreen::Show() {
    // The base `Show` displays the terms, so they have to be fetched first.
    terms = PlayerTransfers::OpenApproach(GetNewcomer());
    SeatChoiceScreen::Show();
    // Both answers switch this off again before they hand over to the transfer.
    SetAddToHistory(true);
    SetHudExtrasVisible(false);
}

bool DriverReplacementScreen::ReturnFalseHook() {
    SetAddToHistory(false);
    PlayerTransfers::AcceptApproach(GetNewcomer(), GetOutgoing(), terms, GoOnAfterApproach);
    return true;
}

void DriverReplacementScreen::Decline() {
    // Declining needs no outgoing driver and no terms, but goes on through the same callback as
    // accepting.
    SetAddToHistory(false);
    PlayerTransfers::DeclineApproach(GetNewcomer(), GoOnAfterApproach);
}

}  // namespace undercut
