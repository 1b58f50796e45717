/*
 * Shows the development points for the next car as a gauge and lets the player pick investment
 * levels and buy them. Show fills the staff rows and the figures. Each choice then passes through
 * ChooseLevels, which derives forecast, cost and button states from the chosen levels without
 * changing the review. OnConfirm hands the levels to the review, whose callback refreshes the
 * figures and sets the rating bar moving, and Update carries that movement on from frame to frame.
 */
#include "client/screens/management/winter/InvestmentScreen.h"

#include "base/Lists.h"
#include "client/app/states/WinterStates.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/game/Game.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "text/NumberFormatting.h"

namespace undercut {

namespace {

MidSeasonReview& Development() {
    return *Game::Current().midSeasonReview;
}

// The casts keep the fraction: 30 points under a cap of 120 give 0.25, where integer division
// would give 0. The cap must not be zero.
float ShareOfCap(int points) {
    return static_cast<float>(points) / static_cast<float>(Development().cap);
}

}  // namespace

REGISTER_BEHAVIOUR(InvestmentScreen);

void InvestmentScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, teamTexture, staffPortraits, staffNameTexts, staffScoreTexts, totalText, capText, staffText, bonusText,
         forecastText, spentText, rateText, hintText, staffBar, staffBonusBar, ratingBar, projectedBar,
         investmentControls, costText, plusButton, minusButton, investButton);
    plusButton->OnClick(*this, [this] { ChooseLevels(levels + 1); });
    minusButton->OnClick(*this, [this] { ChooseLevels(levels - 1); });
    investButton->OnClick(*this, &InvestmentScreen::OnConfirm);
}

void InvestmentScreen::Show() {
    ScreenBase::Show();
    // Only the winter's investment step takes on the ceremony layout. Opened at another time, the
    // screen leaves the bars and the rankings as they are.
    if (const OffSeasonState* winter = OffSeasonState::FindCurrent(); winter && winter->IsInvestmentStep()) {
        SetBottomBarMode(BottomBarMode::Ceremony);
        SetHudExtrasVisible(false);
        SetTopBarSubtitle("Investment.Build");
        Game::Current().championships->RebuildRankings();
    }
    teamTexture->SetTeam(Game::PlayerTeam());
    RefreshStaff();
    Refresh();
    // Refresh does not touch the rating bar, so it is set here, without animation.
    SetRatingBar(false);
}

void InvestmentScreen::Update() {
    // The fill is written after the tween's update, so the frame in which the tween ends still
    // writes the end value.
    if (!ratingTween.IsAnimating()) return;
    ratingTween.Update();
    ratingBar->SetFill(ratingTween.GetValue());
}

// True only during the racing season: once an off-season state exists, or the last event is
// finished, no more can be invested.
bool InvestmentScreen::IsInvestmentPeriod() {
    return !OffSeasonState::FindCurrent() && !Game::PlayerChampionship().IsLastEventFinished();
}

void InvestmentScreen::RefreshStaff() {
    for (int slot = 0; slot < Team::kStaffCount; ++slot) {
        StaffMember* member = Game::PlayerTeam().GetStaff(slot);
        if (!member) continue;
        At(staffPortraits, slot)->SetPerson(*member);
        At(staffNameTexts, slot)->SetLiteralText(member->name);
        // TextArgs is shared static state, so the score goes in right before the text that uses
        // it. The next slot overwrites it.
        TextArgs::number = MidSeasonReview::GetStaffScore(member);
        LocalisedText::SetText("Investment.Points", At(staffScoreTexts, slot));
    }
}

void InvestmentScreen::Refresh() {
    const MidSeasonReview& review = Development();
    GameUtility::SetNumberText(totalText, review.GetTotalPoints());
    GameUtility::SetNumberText(staffText, review.staffScore);
    GameUtility::SetNumberText(bonusText, review.points);
    TextArgs::number = review.cap;
    LocalisedText::SetText("Investment.Cap", capText);
    staffBar->SetFill(ShareOfCap(review.staffScore));
    // The staff bar lies in front of this one, so only the part beyond the staff's score stays
    // visible. With a staff score of 40, a total of 60 and a cap of 100, the fills are 0.4 and
    // 0.6, and the strip between them is the bonus.
    staffBonusBar->SetFill(ShareOfCap(review.GetTotalPoints()));
    spentText->SetText(GameUtility::FormatCurrencyLong(
        std::abs(Game::Current().finance->GetCategoryTotal(FinanceCategory::Investment))));

    // Three cases follow from this: open, still too early (the period runs but the review is not
    // available), and closed (outside the period).
    const bool isOpen = IsInvestmentPeriod() && review.IsAvailable();
    investmentControls->SetActive(isOpen);
    TextArgs::number = MidSeasonReview::GetEventsToMidSeason();
    LocalisedText::SetText(isOpen                 ? "Investment.Hint.Open"
                           : IsInvestmentPeriod() ? "Investment.Hint.Early"
                                                  : "Investment.Hint.Closed",
                           hintText);
    // Drops a choice not yet bought, and fills the rate, forecast, cost and buttons, which all
    // hang on it.
    ChooseLevels(0);
}

void InvestmentScreen::ChooseLevels(int count) {
    const MidSeasonReview& review = Development();
    // Only the lower end is clamped here. The upper end is kept by the plus button, which goes off
    // once the forecast reaches the cap.
    levels = std::max(count, 0);
    const int rate = review.GetRateAfterInvesting(levels);
    // Outside the period nothing more will come in, so the forecast is simply the points already
    // gathered.
    const int forecast = IsInvestmentPeriod() ? review.GetInvestmentAmount(rate) : review.GetTotalPoints();
    GameUtility::SetNumberText(rateText, rate);
    GameUtility::SetNumberText(forecastText, forecast);
    costText->SetText(GameUtility::FormatCurrencyLong(levels * MidSeasonReview::kCostPerInvestmentLevel));
    projectedBar->SetFill(ShareOfCap(forecast));
    minusButton->SetInteractable(levels > 0);
    plusButton->SetInteractable(forecast < review.cap);
    investButton->SetInteractable(levels > 0);
}

void InvestmentScreen::SetRatingBar(bool animate) {
    // The target is the forecast at the present rate, with no chosen levels in it. The projected
    // bar behind reaches further by what the choice would add. Outside the period the bar goes to
    // empty.
    const float target =
        IsInvestmentPeriod() ? ShareOfCap(Development().GetInvestmentAmount(Development().pointsPerWeekend)) : 0;
    // Starting from the present fill lets the bar grow from where it stands after a purchase, not
    // from zero.
    ratingTween.Reset(!animate, EaseType::ExpoInOut, ratingBar->GetFill(), target, 0, 1);
    ratingBar->SetFill(ratingTween.GetValue());
}

void InvestmentScreen::OnConfirm() {
    // The screen may be gone by the time the review calls back, so the callback holds a Ref and
    // tests it first. Refresh then puts the choice back to 0 before the bar starts for the new
    // rate.
    Development().Invest(levels, [screen = Ref(this)] {
        if (!screen) return;
        screen->Refresh();
        screen->SetRatingBar(true);
    });
}

}  // namespace undercut
