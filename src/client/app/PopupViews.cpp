/*
 * Turns requests from the finance, feed and event code into popups and screens of the client. The
 * popup calls look their popup up afresh through PopupLayer, and a null result decides what
 * happens: the confirmation and the event are left out, while the notices and the tweet run their
 * continuation at once so that the caller's flow goes on. The other methods depend on which screen
 * is current or open the part fitting.
 */
#include "client/app/PopupViews.h"

#include "client/screens/management/events/RandomEventPopup.h"
#include "client/screens/management/feed/TweetPopup.h"
#include "client/screens/management/finance/DebtPopups.h"
#include "client/screens/management/finance/TransactionPopup.h"
#include "client/screens/management/garage/PartFittingScreen.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"

namespace undercut {

void PopupViews::ShowConfirmation(TransactionRequest request) {
    if (auto* popup = PopupLayer::FindPopup<TransactionPopup>()) popup->Open(std::move(request));
}

void PopupViews::ShowDebtNotice(std::function<void()> continuation) {
    auto* popup = PopupLayer::FindPopup<NoticePanel>();
    // Just one branch is evaluated, so the continuation is moved only when there is a popup and is
    // still intact for CallOnce.
    popup ? popup->Show(std::move(continuation)) : CallOnce(continuation);
}

void PopupViews::ShowDebtRelief(std::function<void()> continuation) {
    auto* popup = PopupLayer::FindPopup<DebtReliefPopup>();
    popup ? popup->Show(std::move(continuation)) : CallOnce(continuation);
}

bool PopupViews::IsOpen() const {
    const auto* popup = PopupLayer::FindPopup<TweetPopup>();
    return popup && popup->get_IsOpen();
}

void PopupViews::ShowTweet(PostedTweet tweet) {
    auto* popup = PopupLayer::FindPopup<TweetPopup>();
    popup ? popup->Show(std::move(tweet)) : CallOnce(tweet.onClosed);
}

void PopupViews::ShowEvent(RandomEventDefinition& event) {
    if (auto* popup = PopupLayer::FindPopup<RandomEventPopup>()) popup->Show(event);
}

void PopupViews::RefreshHub() {
    UiManager& ui = UiManager::get_Instance();
    if (ui.IsCurrent(Screens::kHome)) ui.ReshowCurrentScreen();
}

void PopupViews::OpenPartFitting(std::shared_ptr<CarPart> part) {
    PartFittingScreen::OpenWithGift(std::move(part));
}

std::optional<bool> PopupViews::IsCandidateWorseForDriver(const Driver& driver) const {
    const auto* screen = UiManager::get_Instance().GetCurrent<PartFittingScreen>();
    // Gives three answers: empty when the fitting screen is not current, otherwise that screen's
    // true or false. Test for a value before reading it.
    return screen ? std::optional(screen->IsCandidateWorseForDriver(driver)) : std::nullopt;
}

bool PopupViews::IsContractOfferShowing() const {
    return UiManager::get_Instance().IsCurrent(Screens::kContractOffer);
}

}  // namespace undercut
