/*
 * Fills a card for a driver or a staff member, and handles its buttons. SetPerson stores the
 * person, draws what both kinds share, resets the markers, and then lets the dynamic type choose
 * the driver or the staff part. The buttons are bound once, in Wire, and look at the stored person
 * when clicked, so one card can be given a new person at any time. The labels, markers and buttons
 * are wired as optional, which lets different layouts use the same class.
 */
#include "client/widgets/people/PersonCard.h"

#include "client/screens/management/drivers/DriverCardsScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/gauges/PipBar.h"
#include "client/widgets/people/DriverAttributesPopup.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/PlayerTransfers.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

using GameUtility::SetText;
using LocalisedText::SetText;

// Shows a dash in place of the amount when the figure does not apply to the person, so that a real
// 0 can still be told apart.
void SetCardMoney(Label* label, Money amount, bool applies = true) {
    SetText(label, applies ? GameUtility::FormatCurrencyLong(amount) : std::string(UiPalette::MinusText));
}

void SetCardName(Label* label, std::string_view name) {
    if (label) label->SetLiteralText(name);
}

// The first match wins: a retiring driver who has also just signed is reported as retiring. The
// last key is the fallback, so the caller gets a key even for a driver who is open to talks.
std::string_view GetUnavailabilityKey(const Driver& driver) {
    if (driver.IsRetiring()) return "Person.Talks.Retiring";
    if (driver.contract.IsCoolingDown(CooldownReason::Signed)) return "Person.Talks.JustSigned";
    return driver.contract.IsCoolingDown(CooldownReason::Rebuffed) ? "Person.Talks.Again"
                                                                   : "Person.Talks.NotInterested";
}

}  // namespace

REGISTER_BEHAVIOUR(PersonCard);

void PersonCard::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, nameText, lastNameText, ageText, nationalityText, teamText, championshipText, portrait,
                  teamLogo, teamTint);
    WIRE_OPTIONAL(fields, ratingFill, potentialFill, growthText, marketabilityPips, improvementMarker,
                  retirementMarker);
    WIRE_OPTIONAL(fields, positionText, racesText, winsText, podiumsText, retirementsText, pointsText);
    WIRE_OPTIONAL(fields, teamStatusText, wageText, termText, releaseCostText, feeText, availabilityText, interimMarker,
                  expiringMarker, expiringText, lockMarker);
    WIRE_OPTIONAL(fields, detailsButton, attributesButton, contractButton, releaseButton, editButton, contractLabel,
                  arrivalAnimator, renewalAnimator);

    // Skips the buttons that a layout does not have.
    const auto bind = [this](Button* button, std::function<void()> action) {
        if (button) button->OnClick(*this, std::move(action));
    };
    bind(detailsButton, [this] { ShowPersonScreen(); });
    bind(contractButton, [this] { RequestContract(); });
    bind(releaseButton, [this] { RequestRelease(); });
    bind(editButton, [this] { UiManager::get_Instance().ShowScreenWithData(Screens::kDetailTabs, person); });
    // For a staff member the cast gives null, which the popup ignores.
    bind(attributesButton,
         [this] { PopupLayer::GetPopup<DriverAttributesPopup>().ShowForDriver(dynamic_cast<Driver*>(GetPerson())); });
}

void PersonCard::SetPerson(Person& shown) {
    // Stored before anything is drawn, because ShowIdentity reads the member and not the argument.
    person = shown;
    auto* driver = dynamic_cast<Driver*>(&shown);
    const auto* member = dynamic_cast<StaffMember*>(&shown);
    const bool isInterim = shown.GetContractFlag();

    ShowIdentity();
    // The staff part never sets the improvement and lock markers, so without this reset they would
    // stay on from a driver shown earlier.
    GameUtility::SetActiveAll({improvementMarker, retirementMarker, expiringMarker, lockMarker}, false);
    GameUtility::SetActiveIfChanged(interimMarker, isInterim);
    GameUtility::SetComponentActive(contractButton, !isInterim);
    GameUtility::SetComponentActive(editButton, driver || member);
    GameUtility::SetComponentActive(potentialFill, driver != nullptr);
    if (driver) ShowDriver(*driver);
    if (member) ShowStaff(*member);
}

Person* PersonCard::GetPerson() const {
    return person;
}

void PersonCard::TriggerAnimation() {
    if (arrivalAnimator) arrivalAnimator->SetTrigger("Arrived");
}

void PersonCard::TriggerSecondAnimation() {
    if (renewalAnimator) renewalAnimator->SetTrigger("Renewed");
}

void PersonCard::ShowIdentity() {
    // A null team stands for an unattached person from here on, and each team field below has its
    // own fallback for it.
    const Team* team = person->IsUnattached() ? nullptr : person->GetTeam();
    SetCardName(nameText, person->name);
    SetCardName(lastNameText, person->lastName);
    TextArgs::number = person->GetAge();
    SetText("Person.Age", ageText);
    SetText(nationalityText, person->nationality.GetName());
    SetCardName(teamText, team ? team->name : Localisation::GetText("Person.FreeAgent"));
    SetText(championshipText, team ? team->championship->GetLocalisedName() : std::string(UiPalette::MinusText));
    GameUtility::SetColour(teamTint, team ? person->GetTeamColour() : UiPalette::Disabled);
    if (portrait) portrait->SetPerson(*person);
    if (teamLogo) teamLogo->SetTeam(team);
}

void PersonCard::ShowDriver(Driver& driver) {
    GameUtility::SetImageFill(ratingFill, driver.stats.GetRating());
    GameUtility::SetImageFill(potentialFill, driver.stats.GetPotentialRating());
    GameUtility::SetActiveIfChanged(retirementMarker, driver.IsPastRetirementAge());
    // Unspent points are marked only for the player's own drivers.
    GameUtility::SetActiveIfChanged(improvementMarker, driver.IsInPlayerTeam() && driver.development.points > 0);
    if (marketabilityPips) marketabilityPips->ShowMarketability(driver);
    TextArgs::number = driver.development.GetGrowthPercent();
    // A multiplier of exactly 1 takes the plain text; only a higher one counts as coached.
    SetText(driver.development.GetRateMultiplier() > 1 ? "Person.Growth.Coached" : "Person.Growth.Plain", growthText);

    // A driver may have no standings entry; the place and all the counts are then passed on as 0.
    const ChampionshipStandingsEntry* entry = driver.GetStandingEntry();
    GameUtility::SetOrdinalText(entry ? driver.GetSeasonPlace() : 0, positionText);
    GameUtility::SetNumberText(racesText, entry ? entry->races : 0);
    GameUtility::SetNumberText(winsText, entry ? entry->wins : 0);
    GameUtility::SetNumberText(podiumsText, entry ? entry->podiums : 0);
    GameUtility::SetNumberText(retirementsText, entry ? entry->retirements : 0);
    GameUtility::SetNumberText(pointsText, entry ? entry->GetPoints() : 0);

    ShowDriverContract(driver);
    const bool isOpen = driver.contract.IsOpenToTalks();
    // An interim driver gets no lock even when closed to talks; SetPerson has already hidden the
    // contract button for anyone interim.
    GameUtility::SetActiveIfChanged(lockMarker, !isOpen && !driver.contract.interim);
    // Set right before the availability text, since the growth text above used the same slot for
    // another number.
    TextArgs::number = driver.contract.GetCooldownDaysLeft();
    SetText(GetUnavailabilityKey(driver), availabilityText);
    SetText(driver.IsInPlayerTeam() ? "Person.Renew" : "Person.MakeOffer", contractLabel);
    GameUtility::SetInteractable(contractButton, isOpen);
    GameUtility::SetComponentActive(releaseButton, driver.IsInPlayerTeam());
}

void PersonCard::ShowDriverContract(const Driver& driver) {
    const DriverContract& contract = driver.contract;
    const bool isSeated = !driver.IsUnattached();
    const bool isSigned = isSeated && !contract.interim;
    GameUtility::SetActiveIfChanged(expiringMarker, isSigned && contract.HasExpired());
    SetText("Person.Marker.FinalSeason", expiringText);
    SetCardMoney(wageText, contract.amount, isSeated);
    SetCardMoney(releaseCostText, contract.GetTerminationCost(), isSigned);
    SetCardMoney(feeText, contract.secondAmount, isSigned);
    // An unattached driver has no status or term, so both get a dash here, which also replaces the
    // texts of the person shown before.
    if (!isSeated) return GameUtility::SetTextAll({teamStatusText, termText}, UiPalette::MinusText);

    GameUtility::SetEnumText(teamStatusText, contract.teamStatus);
    TextArgs::number = contract.endYear;
    SetText(contract.interim ? "Person.Term.Interim" : "Person.Term.Until", termText);
}

void PersonCard::ShowStaff(const StaffMember& member) {
    const Contract& contract = member.contract;
    const bool isHired = !member.IsUnattached();
    // Staff are marked by IsExpiring, unlike drivers, whose marker depends on HasExpired.
    const bool isExpiring = isHired && !contract.interim && contract.IsExpiring();
    GameUtility::SetImageFill(ratingFill, member.stats.GetRating());
    GameUtility::SetActiveIfChanged(retirementMarker, member.IsCountdownExpired());
    GameUtility::SetActiveIfChanged(expiringMarker, isExpiring);
    SetText("Person.Marker.Expiring", expiringText);

    // Unlike a driver's, the wage is shown without a team too, and so is the fee unless the
    // contract is interim.
    SetCardMoney(wageText, contract.amount);
    SetCardMoney(releaseCostText, contract.GetTerminationCost(), isHired && !contract.interim);
    SetCardMoney(feeText, contract.secondAmount, !contract.interim);
    // Someone not yet hired has no races left to count, so the card shows the standard contract
    // length instead.
    TextArgs::number = isHired ? contract.GetRemaining() : StaffFactory::kContractLength;
    // The count chooses the form of the key and, through the slot, also serves as the number in
    // the text.
    SetText(contract.interim ? std::string("Person.Term.Interim")
                             : Localisation::GetCountKey("Person.Term.Races", TextArgs::number),
            termText);

    SetText("Person.Renew", contractLabel);
    // A renewal can be requested only while a hired member's contract is expiring; otherwise the
    // button stays disabled.
    GameUtility::SetInteractable(contractButton, isExpiring);
    GameUtility::SetComponentActive(releaseButton, isHired);
}

// The stored person's dynamic type picks the screen; a person of neither type opens nothing.
void PersonCard::ShowPersonScreen() {
    UiManager& ui = UiManager::get_Instance();
    if (dynamic_cast<Driver*>(GetPerson()))
        ui.ShowScreenWithData(Screens::kDriverDetail, person);
    else if (dynamic_cast<StaffMember*>(GetPerson()))
        ui.ShowScreenWithData(Screens::kStaffMember, person);
}

void PersonCard::RequestContract() {
    // Staff renewals go straight to the roster, while a driver's contract is handled on a screen
    // of its own.
    if (auto* member = dynamic_cast<StaffMember*>(GetPerson())) return StaffRoster::OfferRenewal(*member);
    if (dynamic_cast<Driver*>(GetPerson()))
        UiManager::get_Instance().ShowScreenWithData(Screens::kContractOffer, person);
}

void PersonCard::RequestRelease() {
    auto* driver = dynamic_cast<Driver*>(GetPerson());
    if (person->GetContractFlag()) {
        TwoButtonPopup::ShowNotice(driver ? "Person.Interim.Driver" : "Person.Interim.Staff", "Person.Interim.Title");
    } else if (driver) {
        // The seat is read now and copied into the callback, so the animation does not depend on
        // the driver still holding it when the callback runs.
        PlayerTransfers::RequestRelease(*driver, DriverCardsScreen::Open, [seat = driver->GetSeatIndex()] {
            DriverCardsScreen::PlayCardAnimation(seat);
        });
    } else if (auto* member = dynamic_cast<StaffMember*>(GetPerson())) {
        PlayerTransfers::RequestRelease(*member);
    }
}

}  // namespace undercut
