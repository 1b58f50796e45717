/*
 * Runs the screen that edits a car's pit or run plan and turns it into an order. Open or
 * OpenFromStrategy stores the car in a static selection, which the widgets read too, and then
 * shows the screen; Show takes its mode from the game state and keeps it for the visit. Widgets
 * report plan changes to Refresh and new instructions to RefreshDriverCard. The continue button
 * walks through the tabs, then ApplyInstructions gives the order named by GetAction and Leave
 * picks the next screen.
 */
#include "client/screens/race/control/RaceControlPanel.h"

#include <algorithm>
#include <array>

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/scene/SceneView.h"
#include "client/screens/race/control/InstructionTogglesPanel.h"
#include "client/screens/race/control/PitLapToggleGroup.h"
#include "client/screens/race/control/RaceDriverCard.h"
#include "client/screens/race/control/SetupHistoryList.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/race/WeatherForecastPanel.h"
#include "model/game/GameStateManager.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/pit/TyreStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// The number travels through the shared TextArgs, so it must be set right before the text that
// uses it.
void ShowStopSeconds(Label* label, float seconds) {
    TextArgs::floatValue = seconds;
    LocalisedText::SetText("PitWall.Seconds", label);
}

}  // namespace

REGISTER_BEHAVIOUR(RaceControlPanel);

const char* TextKeyOf(ControlActionLabel action) {
    // The keys stand in the order of the enum's values, which index them; a new action needs its
    // key at the same place.
    static constexpr std::array kKeys{
        "QZR_RaceEvent_ControlActionLabel_RequestStop", "QZR_RaceEvent_ControlActionLabel_CancelStop",
        "QZR_RaceEvent_ControlActionLabel_CallIn", "QZR_RaceEvent_ControlActionLabel_SendOut"};
    return At(kKeys, action);
}

DriverCar* RaceControlPanel::get_SelectedCar() {
    return selectedCar;
}

void RaceControlPanel::set_SelectedCar(DriverCar* car) {
    selectedCar = car;
}

void RaceControlPanel::Open(DriverCar& car, bool quickChange) {
    UiManager& ui = UiManager::get_Instance();
    set_SelectedCar(&car);
    // This must come before ShowScreen, as Show lays out the sections, the bars and the stop card
    // by this flag.
    if (quickChange) Required(ui.GetScreen<RaceControlPanel>(Screens::kRaceControl)).SetSingleSectionMode(false);
    ui.ClearHistory();
    ui.ShowScreen(Screens::kRaceControl);
}

void RaceControlPanel::OpenFromStrategy(DriverCar& car) {
    set_SelectedCar(&car);
    UiManager::get_Instance().ShowScreen(Screens::kRaceControl);
}

RaceControlMode RaceControlPanel::GetModeForGameState() {
    switch (GameStateManager::CurrentId()) {
        case GameStateId::SessionSetup:
        case GameStateId::NextSession:
        case GameStateId::SessionPrepare: return RaceControlMode::Garage;
        case GameStateId::RaceSetup:
        case GameStateId::RaceGame: return RaceControlMode::RunPlan;
        // Every state not named above counts as the race itself.
        default: return RaceControlMode::Track;
    }
}

void RaceControlPanel::StopShare::Wire(Fields& fields) {
    WIRE(fields, option, row, timeText);
}

void RaceControlPanel::Wire(Fields& fields) {
    ScreenWithTabs::Wire(fields);
    WIRE(fields, pitOptions, runLength, weatherPanel, runLogList, driverCard, instructionToggles, sections,
         singleSectionObject, stopCard, stopCaption, stopTimeLabel, crewTimeText, stopNote, stopTimeAnimator);
    stopTimeTween.useTimeScale = true;
}

void RaceControlPanel::Show() {
    mode = GetModeForGameState();
    ownHudContext = singleSectionMode;
    for (const auto& section : sections) section->SetActive(singleSectionMode && section == singleSectionObject);
    ScreenWithTabs::Show();
    ShowBars();

    // In the garage nothing is paused and the camera stays where it is.
    if (mode != RaceControlMode::Garage) {
        pause.Begin();
        App::get_Instance().sceneView->FocusObject(*selectedCar, false);
    }
    for (const auto& tab : tabs) tab->valueChanged.Connect(*this, &RaceControlPanel::RefreshActionLabel);

    driverCard->SetCar(*selectedCar);
    instructionToggles->Bind();
    stopCard->SetActive(mode != RaceControlMode::Garage && !singleSectionMode);
    // The quick change skips this, so opening it neither resets nor rewrites the car's pit plan.
    // In the full view the plan must be ready before Refresh adds up its times.
    if (!singleSectionMode) ShowPlan();
    Refresh(false);
    AudioManager::get_Instance().raceControlCue->PlayRandom();
}

void RaceControlPanel::ShowBars() {
    SetHudVisible(true);
    SetHudExtrasVisible(!singleSectionMode);
    if (mode != RaceControlMode::Garage) {
        SetTopBarMode(TopBarMode::Race);
        SetTopBarToggle(TopBarToggle::Panel);
    }
    // The single section returns early and so gets neither the back override nor the cancel
    // button, both of which would reset the pit plan.
    if (singleSectionMode) return SetTopBarTitle("PitWall.Tab.Instructions");

    static constexpr std::array kTitles{"PitWall.Title.Stop", "PitWall.Title.Run", "PitWall.Title.Start"};
    SetTopBarTitle(At(kTitles, mode));
    UiManager::get_Instance().SetBackOverride([this] { Cancel(); });
    if (const auto action = GetAction(); action || mode == RaceControlMode::Garage) {
        Required(Hud::Find()).topBar->ShowExtraButton("Common.Cancel", [this] { Cancel(); });
    }
}

void RaceControlPanel::ShowPlan() {
    // What was chosen while a car was being called in still holds for its next run.
    const bool keepsPlan = mode == RaceControlMode::RunPlan || PitOrders::IsStopPending(*selectedCar);
    // The reset comes before the widgets refresh, because they read the plan and may write their
    // own starting values into it.
    if (!keepsPlan) selectedCar->pitState->ResetPlan();
    const PlanView view = keepsPlan ? PlanView::Planned : PlanView::Current;
    for (const StopShare& share : pitOptions) share.option->Refresh(view);
    runLength->Refresh(view);
    runLogList->Refresh();
    weatherPanel->Show(*RaceSession::Current().weather);

    const bool isRace = mode == RaceControlMode::Track;
    LocalisedText::SetText(isRace ? "PitWall.Stop.Caption" : "PitWall.Run.Caption", stopCaption);
    TextArgs::number = Math::RoundToInt(TyreStrategy::kStopTime);
    LocalisedText::SetText(isRace ? "PitWall.Stop.Note" : "PitWall.Run.Note", stopNote);
}

void RaceControlPanel::Hide() {
    ScreenWithTabs::Hide();
    UiManager::get_Instance().ClearBackOverride();
    if (Hud* hud = Hud::Find()) hud->topBar->HideExtraButton();
    AudioManager::get_Instance().raceControlCue->Stop();
    pause.End();
    // The quick view lasts for one showing; without this the next plain Open would also show only
    // the instructions.
    singleSectionMode = false;
}

void RaceControlPanel::Unload() {
    ScreenWithTabs::Unload();
    // The selection is static and would otherwise outlive the screen.
    selectedCar = nullptr;
}

void RaceControlPanel::Update() {
    if (!stopTimeTween.IsAnimating()) return;
    stopTimeTween.Update();
    ShowStopSeconds(stopTimeLabel, stopTimeTween.GetValue());
}

void RaceControlPanel::Refresh(bool animate) {
    // The card is hidden in the garage and in the single section, where no stop time is worked
    // out.
    if (stopCard->IsActiveSelf()) RefreshStopTime(animate);
    RefreshActionLabel();
}

void RaceControlPanel::RefreshDriverCard() {
    driverCard->RefreshGauges();
    // A requested fuel load holds while the forecast moves: if 20 laps are asked for and the fuel
    // expected at the stop drops from 12 to 10 laps, the fuel widget's share to add grows from 8
    // to 10.
    for (const StopShare& share : pitOptions) share.option->OnInstructionsChanged();
}

void RaceControlPanel::RefreshStopTime(bool animate) {
    constexpr float kCountSeconds = 0.5f;
    const float total = selectedCar->pitState->ComputeStopDuration(false);
    // The crew's time is what the options leave over: a total of 12 seconds with shares of 4 and 3
    // shows 5.
    float crewTime = total;
    for (const StopShare& share : pitOptions) {
        const float seconds = share.option->GetTimeCost();
        share.row->SetActive(seconds > 0);
        ShowStopSeconds(share.timeText, seconds);
        crewTime -= seconds;
    }
    // Shares that add up to more than the total show 0 and not a negative time.
    ShowStopSeconds(crewTimeText, std::max(crewTime, 0.0f));

    // The comparison needs the tween's old value, so it comes before AnimateTo. A change that
    // leaves the total as it was gives no pulse.
    if (animate && !Math::Approximately(stopTimeTween.GetValue(), total)) stopTimeAnimator->SetTrigger("Pulse");
    stopTimeTween.AnimateTo(!animate, EaseType::Linear, total, 0, kCountSeconds);
    // Update writes the label only while the tween is moving, so the value is also written here
    // for a change without animation.
    ShowStopSeconds(stopTimeLabel, stopTimeTween.GetValue());
}

void RaceControlPanel::RefreshActionLabel() {
    // Until the tabs are seen and the inputs complete, the button only leads onward, so it names
    // no order yet.
    if (!singleSectionMode && (!AllTabsVisited() || !inputsComplete)) return SetTopBarSubtitle("PitWall.Next");
    if (mode == RaceControlMode::Garage) {
        // A new set-up alone is no change to confirm: it is the car's own business until it runs.
        const CarPitState& pit = *selectedCar->pitState;
        const bool changes = pit.IsTyreChangePlanned() || pit.fuelRequested || pit.repairRequested;
        return SetTopBarSubtitle(changes ? "PitWall.ConfirmChanges" : "Common.Continue");
    }
    const auto action = GetAction();
    if (!action) return SetTopBarSubtitle("Race.BackToTrack");
    SetTopBarSubtitleEnum(*action);
}

std::optional<ControlActionLabel> RaceControlPanel::GetAction() const {
    using enum ControlActionLabel;
    const DriverCar& car = *selectedCar;
    if (mode == RaceControlMode::Garage || singleSectionMode) return {};
    // Sending out is tested first, so a car that can start a run is offered that before a call to
    // the pits is considered.
    if (mode == RaceControlMode::RunPlan && PitOrders::CanSendOut(car)) return SendOut;
    // A car already called in has its order, and a second call is not offered.
    if (!PitOrders::CanRedirect(car) || car.runState->GetStatus() == RunStatus::CalledIn) return {};
    if (mode == RaceControlMode::RunPlan) return CallIn;
    if (!RaceSession::Current().IsRacing()) return {};
    // The same button takes back a stop that is still pending.
    return PitOrders::IsStopPending(car) ? CancelStop : RequestStop;
}

bool RaceControlPanel::ReturnFalseHook() {
    // The single section is a quick change of instructions, which have acted already; the full panel leads the
    // player through every tab before its order is given.
    if (!singleSectionMode) {
        AdvanceToNextTab();
        RefreshActionLabel();
        // Returning here keeps the screen open and gives no order; the order comes only with a
        // press that finds the tabs visited and the inputs complete.
        if (!allTabsVisited || !inputsComplete) return true;
    }
    ApplyInstructions();
    Leave();
    return true;
}

void RaceControlPanel::ApplyInstructions() {
    DriverCar& car = *selectedCar;
    if (mode == RaceControlMode::Garage) return car.pitState->EndStop();
    const auto action = GetAction();
    // With no order to give, the button simply leads back; instructions chosen on the toggles have
    // reached the car already.
    if (!action) return;
    switch (*action) {
        case ControlActionLabel::RequestStop: return car.runState->RequestPitStop();
        case ControlActionLabel::CancelStop: return PitOrders::CancelStop(car);
        case ControlActionLabel::CallIn: return car.runState->CallIn();
        // The run length is read from the toggles at this moment, so it is the one on show.
        case ControlActionLabel::SendOut: return PitOrders::SendOut(car, runLength->GetTimedLaps());
    }
}

void RaceControlPanel::Cancel() {
    // Only the pit plan is dropped. Driving style, engine mode and team order stay as chosen,
    // since they took effect at once.
    selectedCar->pitState->ResetPlan();
    Leave();
}

void RaceControlPanel::Leave() {
    UiManager& ui = UiManager::get_Instance();
    // Only the garage can go back through the history; a visit opened from the track starts with
    // it cleared.
    if (mode == RaceControlMode::Garage && ui.get_BackCount() > 0) {
        // Back to the race strategy that opened the panel, whose own way back still leads to the grid; the panel
        // itself is left out of the history either way.
        ui.ClearBackOverride();
        ui.GoBack();
        return ui.ClearForwardHistory();
    }
    ui.ShowScreen(mode == RaceControlMode::Garage ? Screens::kPostRace : Screens::kRace);
    // The history is cleared after the change of screen, so that going back from the new screen
    // does not lead here again.
    ui.ClearBackHistory();
}

}  // namespace undercut
