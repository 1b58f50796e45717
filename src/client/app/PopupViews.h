#pragma once

#include "base/Service.h"
#include "model/feed/TweetView.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/finance/FinanceView.h"

namespace undercut {

/// Opens the popups that the ledger, the feed and the random events ask for. While a scene switch has the popups
/// unloaded, a question is dropped and a mere notice counts as read.
class PopupViews final : public FinanceView, public TweetView, public RandomEventView {
private:
    void ShowConfirmation(TransactionRequest request) override;
    void ShowDebtNotice(std::function<void()> continuation) override;
    void ShowDebtRelief(std::function<void()> continuation) override;

    bool IsOpen() const override;
    void ShowTweet(PostedTweet tweet) override;

    void ShowEvent(RandomEventDefinition& event) override;
    void RefreshHub() override;
    void OpenPartFitting(std::shared_ptr<CarPart> part) override;
    std::optional<bool> IsCandidateWorseForDriver(const Driver& driver) const override;
    bool IsContractOfferShowing() const override;

    Service<FinanceView> financeService{*this};
    Service<TweetView> tweetService{*this};
    Service<RandomEventView> eventService{*this};
};

}  // namespace undercut
