/*
 * Runs the graduation ceremony as a small state machine held in `step`. The continue hook moves it
 * on: from the choice through a confirming popup to the attributes, then to marketability, then
 * out to the driver replacement screen. The development count is an optional extra, entered by its
 * own button during the marketability step. The choice lives in the toggles until it is confirmed;
 * from then on the reveals read the graduate from the game's youngDrivers, so that must be set
 * before Reveal is called.
 */
#include "client/screens/management/academy/YoungDriverDetailScreen.h"

#include "base/Lists.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/gauges/AnimatedFillGauge.h"
#include "client/widgets/gauges/PipBar.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/Academy.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(YoungDriverDetailScreen);

void YoungDriverDetailScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, choicePanel, revealPanel, choiceToggles, choiceCards, chosenCard, statRows, overallFill, potentialFill,
         marketabilityPips, developmentButton, developmentFill, developmentText);
    for (const auto& toggle : choiceToggles) toggle->OnChanged(*this, [this](bool) { ShowChoiceLabel(); });
    developmentButton->OnClick(*this, [this] { Reveal(Step::Development); });
}

// A graduate already in the pool means the choice was confirmed earlier, so the ceremony restarts
// at the attributes whichever step it had reached. On a return by back, GetChosen reads the
// toggles as they were left, before ShowChoice overwrites them.
void YoungDriverDetailScreen::Show() {
    ScreenBase::Show();
    UiManager::get_Instance().ClearHistory();
    SetAddToHistory(true);
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetHudExtrasVisible(false);
    // The prospect chosen outlasts a visit to the options; shown afresh, the choice starts on nobody.
    Game::Current().youngDrivers->graduate ? Reveal(Step::Attributes)
                                           : ShowChoice(IsShownByBack() ? GetChosen() : nullptr);
}

// Marketability and Development share the last branch, so the player may go on without ever
// opening the development count.
bool YoungDriverDetailScreen::ReturnFalseHook() {
    if (step == Step::Choice) {
        ConfirmChoice();
    } else if (step == Step::Attributes) {
        Reveal(Step::Marketability);
    } else {
        SetAddToHistory(false);
        UiManager::get_Instance().ShowScreenWithData(Screens::kDriverReplacement, &GetGraduate());
    }
    return true;
}

void YoungDriverDetailScreen::ShowChoice(const YoungDriver* chosen) {
    step = Step::Choice;
    choicePanel->SetActive(true);
    revealPanel->SetActive(false);
    for (int slot = 0; slot < Count(choiceToggles); ++slot) {
        YoungDriver* prospect = Game::Current().youngDrivers->GetProspect(slot);
        Toggle& toggle = *At(choiceToggles, slot);
        toggle.SetActive(prospect != nullptr);
        // A prospect already viewed keeps a visible card but cannot be switched on. The test for
        // null also matters below: with nobody chosen, an empty slot would otherwise match
        // `chosen`, null against null, and switch its toggle on.
        const bool canChoose = prospect && !prospect->viewed;
        // Without notification, so that the label is not worked out from half-updated toggles; it
        // is set once after the loop.
        toggle.SetIsOnWithoutNotify(canChoose && prospect == chosen);
        toggle.SetInteractable(canChoose);
        if (prospect) At(choiceCards, slot)->SetProspect(*prospect);
    }
    ShowChoiceLabel();
}

void YoungDriverDetailScreen::ShowChoiceLabel() {
    SetTopBarSubtitle(GetChosen() ? "Academy.Graduation.Choose" : "Academy.Graduation.ChooseNobody");
}

// A toggle's index is its prospect's slot in the pool, and the first toggle that is on wins. Null
// is a valid answer: the player graduates nobody.
YoungDriver* YoungDriverDetailScreen::GetChosen() const {
    for (int slot = 0; slot < Count(choiceToggles); ++slot) {
        if (At(choiceToggles, slot)->IsOn()) return Game::Current().youngDrivers->GetProspect(slot);
    }
    return nullptr;
}

void YoungDriverDetailScreen::ConfirmChoice() {
    const std::string stem = GetChosen() ? "Academy.Graduation.Chosen." : "Academy.Graduation.Nobody.";
    // The text subject is shared state, so it is set before the popup asks for its texts. It is
    // null when nobody is chosen, which is why that case has its own message and title.
    TextArgs::subject = GetChosen();
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        {}, "Common.Cancel", [this] { Graduate(); }, "Common.Confirm", stem + "Message", stem + "Title");
}

// Reads the toggles again at the moment of confirming. Whether a graduate then exists in the pool
// decides the path: without one there is nothing to reveal, and the ceremony ends here.
void YoungDriverDetailScreen::Graduate() {
    Academy::Graduate(GetChosen());
    if (Game::Current().youngDrivers->graduate) return Reveal(Step::Attributes);
    SetAddToHistory(false);
    if (GameStateManager::CurrentId() == GameStateId::OffSeason)
        return GameStateManager::Current().ContinueCurrentState();
    UiManager::get_Instance().ShowScreen(Screens::kHome);
}

// The step is stored first because the choice of coroutine below depends on it. The HUD buttons
// stay off until that coroutine turns them on again, and the development button stays hidden
// unless the marketability reveal brings it back.
void YoungDriverDetailScreen::Reveal(Step next) {
    step = next;
    choicePanel->SetActive(false);
    revealPanel->SetActive(true);
    revealPanel->SetProperty("step", step);
    developmentButton->SetActive(false);
    SetTopBarSubtitle("Common.Continue");
    SetHudButtonsInteractable(false);
    StartCoroutine(step == Step::Attributes      ? RevealAttributes()
                   : step == Step::Marketability ? RevealMarketability()
                                                 : RevealDevelopment());
}

Coroutine YoungDriverDetailScreen::RevealAttributes() {
    constexpr float kSecondsPerAttribute = 3.3f;

    chosenCard->SetPerson(GetGraduate());
    overallFill->SetFill(0);
    potentialFill->SetFill(0);
    for (const auto& row : statRows) row->SetActive(false);
    for (DriverAttribute attribute : kDriverAttributes) {
        const BoundedStat& stat = GetGraduate().stats.GetAttribute(attribute);
        At(statRows, attribute)->SetActive(true);
        At(statRows, attribute)->SetValues(static_cast<float>(stat.GetCeiling()), stat.GetEffectiveValue());
        co_await WaitSeconds(kSecondsPerAttribute);
    }
    overallFill->SetFill(GetGraduate().stats.GetRating());
    potentialFill->SetFill(GetGraduate().stats.GetPotentialRating());
    SetHudButtonsInteractable(true);
}

Coroutine YoungDriverDetailScreen::RevealMarketability() {
    constexpr float kSeconds = 3;

    const DriverStats& stats = GetGraduate().stats;
    const int maximum = stats.marketability.GetMax();
    marketabilityPips->SetValue(0, maximum);
    AnimatedValue counter;
    counter.Reset(false, EaseType::QuadOut, 0, static_cast<float>(stats.GetMarketability()), 0, kSeconds);
    // The value is drawn after each update and before the next test, so the frame that ends the
    // animation still shows the final count. With a marketability of 4, quadratic ease-out is at
    // three quarters after 1.5 seconds, which gives 3 pips.
    while (counter.IsAnimating()) {
        counter.Update();
        marketabilityPips->SetValue(Math::RoundToInt(counter.GetValue()), maximum);
        co_await NextFrame();
    }
    developmentButton->SetActive(true);
    SetHudButtonsInteractable(true);
}

// The whole part of the counter is the number shown and the fraction fills the gauge: 2.25 gives
// the text 2 and a quarter fill. Five points take 3.5 seconds.
Coroutine YoungDriverDetailScreen::RevealDevelopment() {
    constexpr float kSecondsPerPoint = 0.7f;

    const auto points = static_cast<float>(GetGraduate().development.points);
    AnimatedValue counter;
    counter.Reset(false, EaseType::QuadOut, 0, points, 0, points * kSecondsPerPoint);
    SetHudButtonsInteractable(true);  // A long count need not be sat through.
    // The body runs at least once, so a graduate with no points still gets a 0 as text.
    do {
        counter.Update();
        const int whole = Math::FloorToInt(counter.GetValue());
        GameUtility::SetNumberText(developmentText, whole);
        developmentFill->SetFill(counter.GetValue() - static_cast<float>(whole));
        co_await NextFrame();
    } while (counter.IsAnimating());
    // On a whole total the fraction is 0, which would leave the gauge empty at the end of the
    // count.
    developmentFill->SetFill(1);
}

// Valid only once the pool has a graduate, which Show or Graduate has checked before any reveal
// starts.
Driver& YoungDriverDetailScreen::GetGraduate() {
    return Required(Game::Current().youngDrivers->graduate);
}

}  // namespace undercut
