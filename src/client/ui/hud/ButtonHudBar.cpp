/*
 * Runs the bar that holds the continue and back buttons, the title, the date and a message. Update
 * polls what may change at any time, the back button and the date, while EnterMode sets the parts
 * that depend on the bar's mode. The continue button's label is worked out from the game state and
 * the current screen, but only when RefreshContinueLabel is called. Its press is handed to the
 * current game state.
 */
#include "client/ui/hud/ButtonHudBar.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/states/WinterStates.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/Ui.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventManager.h"
#include "model/text/TextArgs.h"
#include "text/TimeFormatting.h"

namespace undercut {

REGISTER_BEHAVIOUR(ButtonHudBar);

void ButtonHudBar::Wire(Fields& fields) {
    WIRE(fields, continueButton, continueLabel, backButton, extraButton, extraLabel, titleText, dateText, messageText,
         messageObject, sessionObject, workObject, moneyObject);
}

void ButtonHudBar::Awake() {
    continueButton->OnClick(*this, OnContinuePressed);
    backButton->OnClick(*this, [] { UiManager::get_Instance().HandleBack(); });
}

void ButtonHudBar::Update() {
    const UiManager& ui = UiManager::get_Instance();
    const ScreenBase* screen = ui.get_CurrentScreen();
    // Going back needs a screen that permits it, and either an earlier screen or an override to
    // handle the step.
    backButton->SetInteractable(screen && screen->backEnabled && (ui.get_BackCount() > 0 || ui.HasBackOverride()));
    RefreshDate();
}

void ButtonHudBar::EnterMode() {
    sessionObject->SetActive(mode == TopBarMode::Standard || mode == TopBarMode::Race);
    workObject->SetActive(mode == TopBarMode::Hub);
    // Must be set before RefreshDate below, which shows the date only while this object is active.
    moneyObject->SetActive(mode == TopBarMode::Hub || mode == TopBarMode::SeasonEnd);
    // Relies on the order of the enum: moving a mode across `Race` changes whether entering it
    // drops the extra button.
    if (mode < TopBarMode::Race) HideExtraButton();
    shownDate = {};  // The language may have changed.
    RefreshDate();
}

void ButtonHudBar::RefreshDate() {
    const bool isShown = moneyObject->IsActiveSelf() && Game::HasGame();
    dateText->SetActive(isShown);
    // Formats the text only when the day differs from the one shown. While the date is hidden the
    // exchange is skipped, so `shownDate` still matches the label when it returns.
    if (!isShown || std::exchange(shownDate, Game::Current().clock->GetDate()) == Game::Current().clock->GetDate())
        return;
    dateText->SetText(GameUtility::FormatDate(shownDate, GameUtility::DateStyle::WeekdayDayShortMonth));
}

void ButtonHudBar::SetTitle(std::string_view key) {
    titleText->SetText(key.empty() ? "" : Localisation::GetTextOrKey(key));
}

void ButtonHudBar::SetToggle(TopBarToggle toggle) {
    SetProperty("overTrack", toggle == TopBarToggle::TrackView);
}

void ButtonHudBar::ShowMessage(std::string_view text) {
    messageText->SetText(text);
    messageObject->SetActive(true);
}

void ButtonHudBar::HideMessage() {
    messageObject->SetActive(false);
}

void ButtonHudBar::SetContinueLabel(std::string_view key) {
    continueLabel->SetText(Localisation::GetTextOrKey(key));
}

void ButtonHudBar::SetContinueStyle(ContinueLabelStyle style) {
    // Indexed by the style's value, so the keys must stay in the order of ContinueLabelStyle.
    static constexpr std::array kKeys{"Common.Continue", "Hud.StartWeekend", "Hud.SeasonOver", "Hud.EventPending",
                                      "Hud.ToOverview"};
    SetContinueLabel(At(kKeys, style));
}

void ButtonHudBar::RefreshContinueLabel() {
    // ChooseContinueStyle reads the current game, so it is asked only while in one.
    SetContinueStyle(App::IsInGame() ? ChooseContinueStyle() : ContinueLabelStyle::Continue);
}

// The first rule that fits wins, so their order matters. At home in Management, with the last
// event finished and a random event pending, the result is SeasonOver, not EventPending.
ContinueLabelStyle ButtonHudBar::ChooseContinueStyle() {
    using enum ContinueLabelStyle;
    const UiManager& ui = UiManager::get_Instance();
    const Game& game = Game::Current();
    const bool isAtHome = ui.IsCurrent(Screens::kHome);
    const GameStateId state = GameStateManager::CurrentId();

    if (state == GameStateId::SeasonEnd && isAtHome) return SeasonOver;
    if (const auto* winter = OffSeasonState::FindCurrent(); winter && winter->IsDriverMarketStep() && !isAtHome)
        return ToOverview;
    // The rules below are for Management alone; SeasonEnd away from home, for one, normally ends
    // here with Continue.
    if (state != GameStateId::Management) return Continue;
    if (ui.IsCurrent(Screens::kRaceWeekendPreview)) return StartWeekend;
    // Once the entries are read, the same screen falls through to the next rule and gives
    // ToOverview.
    if (ui.IsCurrent(Screens::kRecentFeed) && game.tweetFeed->HasUnreadEntries()) return Continue;
    if (!isAtHome) return ToOverview;
    if (Game::PlayerChampionship().IsLastEventFinished()) return SeasonOver;
    return game.randomEvents->IsEventPending() ? EventPending : Continue;
}

void ButtonHudBar::OnContinuePressed() {
    UiManager& ui = UiManager::get_Instance();
    // A press during a screen change is dropped, not kept for later.
    if (!ui.IsIdle() || !(App::IsInGame() || ui.IsCurrent(Screens::kOptions))) return;
    if (!ui.IsCurrentScreenBusy() && App::IsInGame()) GameStateManager::Current().ContinueCurrentState();
}

void ButtonHudBar::SetContinueVisible(bool visible) {
    continueButton->SetActive(visible);
}

void ButtonHudBar::SetContinueInteractable(bool interactable) {
    continueButton->SetInteractable(interactable);
}

// Covers the back button alone; the continue button has SetContinueVisible.
void ButtonHudBar::SetButtonsActive(bool active) {
    backButton->SetActive(active);
}

void ButtonHudBar::ShowExtraButton(std::string_view labelKey, std::function<void()> action) {
    extraLabel->SetText(Localisation::GetTextOrKey(labelKey));
    extraButton->OnClick(*this, std::move(action));
    extraButton->SetActive(true);
}

void ButtonHudBar::HideExtraButton() {
    extraButton->SetActive(false);
    // Drops the action too, so that it does not run when the button is next shown for something
    // else.
    extraButton->RemoveAllListeners();
}

}  // namespace undercut
