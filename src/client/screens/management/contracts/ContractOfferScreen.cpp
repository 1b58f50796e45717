/*
 * Runs the talks with one driver. `Show` starts or resumes `talks`, which the other methods then
 * rely on, and the offer panel reports back through two callbacks whenever a term changes or the
 * driver is ready to listen. `ReturnFalseHook` submits the offer and leaves the answer to a popup,
 * whose callback leads to `OnAccepted` or `OnRefused`. An acceptance goes on to a signing or a
 * renewal; a refusal allows another offer until the attempts run out.
 */
#include "client/screens/management/contracts/ContractOfferScreen.h"

#include <utility>

#include "base/Lists.h"
#include "client/screens/management/contracts/AnimatedProgressPopup.h"
#include "client/screens/management/contracts/OfferSlider.h"
#include "client/screens/management/contracts/SeatChoiceScreens.h"
#include "client/screens/management/drivers/DriverScreens.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/people/PersonCard.h"
#include "model/feed/FeedCategory.h"
#include "model/game/Game.h"
#include "model/people/PersonNews.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/PlayerTransfers.h"
#include "model/people/team/Team.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(ContractOfferScreen);

void ConfirmWalkingAway(Driver& driver) {
    // The popup answers after this function has returned, so the callback carries its own handle
    // on the driver instead of the reference parameter.
    const auto walkAway = [spurned = Share(driver)] {
        PostNewsAbout(*spurned, FeedCategory::TalksAbandoned);
        UiManager::get_Instance().GoBack();
    };
    TextArgs::subject = driver;
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Offer.Leave.Stay", walkAway, "Offer.Leave.Confirm",
                                                "Offer.Leave.Message", "Offer.Leave.Title");
}

void ContractOfferScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, personCard, teamCards, offerPanel, headingText, attemptMarkers);
    // Both callbacks must be in place before `Setup`: it hands `onChanged` to the selectors, and
    // the panel calls `onConsidered` without checking that it is set.
    offerPanel->onConsidered = [this] { RefreshContinue(); };
    offerPanel->onChanged = [this] {
        offerChanged = true;
        ShowRating();
        RefreshContinue();
    };
}

void ContractOfferScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetTopBarSubtitle("Person.MakeOffer");

    Driver& driver = Required(get_Data<Driver>());
    // Talks outlast a visit to the options and a save from the game menu, with the attempts that are left and the
    // terms as they were.
    const bool returns = std::exchange(leftForSave, false) || IsShownByBack();
    // Another driver, or a fresh visit to the same one, starts new talks.
    const bool goesOn = talks && &talks->GetDriver() == &driver && returns;
    if (!goesOn) {
        talks.emplace(driver);
        // New talks can be submitted without touching a term. Resumed talks keep the flag as it
        // was, so an offer already heard must still be changed first.
        offerChanged = true;
    }
    personCard->SetPerson(driver);
    LocalisedText::SetText(driver.IsInPlayerTeam() ? "Offer.Heading.Renewal" : "Offer.Heading.Signing", headingText);
    // Comes before `ShowRating`, which reads the offer from the selectors bound here. `Setup` also
    // sets the evaluation to zero, so the rating has to be shown after it.
    offerPanel->Setup(*talks, goesOn);
    ShowRating();
    ShowTeamDrivers();
    ShowAttempts();
    RefreshContinue();
}

bool ContractOfferScreen::ReturnFalseHook() {
    // Read before `Submit`, because the popup's gauge runs from this score to the one the talks
    // hold afterwards.
    const float previousScore = talks.value().GetScore();
    const bool accepted = talks->Submit(offerPanel->GetOffer());
    // The same terms cannot be submitted twice in a row: continue stays off until a selector
    // reports a change.
    offerChanged = false;
    RefreshContinue();
    PopupLayer::GetPopup<AnimatedProgressPopup>().ShowResult(
        *talks, accepted, previousScore, [this, accepted] { accepted ? OnAccepted() : OnRefused(); });
    return true;
}

bool ContractOfferScreen::GoHomeOnBack() {
    ConfirmWalkingAway(talks.value().GetDriver());
    return true;
}

void ContractOfferScreen::IdentityHook(ScreenBase& next) {
    // Leaving for any other screen clears the flag, so the talks then resume only if the screen is
    // shown by going back.
    leftForSave = next.GetName() == Screens::kVideo;
}

void ContractOfferScreen::ShowRating() {
    // The gauge follows the terms as they change, so that the player sees what each one is worth to the driver.
    if (talks) offerPanel->ShowEvaluation(talks->Rate(offerPanel->GetOffer()));
}

void ContractOfferScreen::ShowTeamDrivers() {
    for (int seat = 0; seat < Count(teamCards); ++seat) {
        Driver& seated = Game::PlayerTeam().GetSeatedDriver(seat);
        // In a renewal the driver already holds one of these seats, and their card would repeat
        // the one in `personCard`.
        At(teamCards, seat)->SetActive(&seated != &talks->GetDriver());
        At(teamCards, seat)->SetPerson(seated);
    }
}

void ContractOfferScreen::ShowAttempts() {
    attemptMarkers->SetProperty("count", talks->GetMaxAttempts());
    attemptMarkers->SetProperty("remaining", talks->GetAttemptsLeft());
}

void ContractOfferScreen::RefreshContinue() {
    // Continue needs all three: terms that the driver has not heard, a driver who has finished
    // considering, and an attempt to spend. `value()` throws if there are no talks yet.
    SetHudButtonsInteractable(offerChanged && offerPanel->IsIdle() && talks.value().GetAttemptsLeft() > 0);
}

void ContractOfferScreen::OnAccepted() {
    Driver& driver = talks.value().GetDriver();
    // A driver from outside still needs a seat, so the agreed terms go to the signing screen. One
    // of the team's own drivers keeps theirs, and the renewal is requested right here.
    if (!driver.IsInPlayerTeam()) return DriverSigningScreen::Open(driver, offerPanel->GetOffer());

    const auto showDriver = [renewed = Ref(&driver)] {
        UiManager& ui = UiManager::get_Instance();
        ui.ShowScreenWithData(Screens::kDriverDetail, renewed);
        Required(ui.GetScreen<DriverDetailScreen>(Screens::kDriverDetail)).PlayCardAnimation();
    };
    // The last callback ends the talks in the same way as a refusal with no attempts left.
    PlayerTransfers::RequestRenewal(driver, offerPanel->GetOffer(), showDriver, [this] { FailTalks(); });
}

void ContractOfferScreen::OnRefused() {
    if (talks.value().GetAttemptsLeft() <= 0) return FailTalks();
    ShowRating();
    ShowAttempts();
}

void ContractOfferScreen::FailTalks() {
    PostNewsAbout(talks.value().GetDriver(), FeedCategory::TalksFailed);
    UiManager::get_Instance().GoBack();
}

}  // namespace undercut
