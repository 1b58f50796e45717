/*
 * Presents one call from a car, with a button to dismiss it and another to act on it. Show stores
 * a callback for each button, fills the panel from the message and plays the radio cue. Either
 * button goes through Answer, which closes the panel and then runs its callback. The icon, the
 * wording and the rule for the second button come from a table indexed by popup style, so its rows
 * must keep the order of that enumeration.
 */
#include "client/screens/race/messages/RaceDayWidget.h"

#include "base/Lists.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/race/CarRowWidget.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/messages/RaceMessage.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

struct RaceDayLayout {
    const char* icon;
    const char* headingKey;  // Null for the name of the flag.
    const char* adviceKey;
    const char* actionKey;
    // Set where acting means planning a stop; the button then also needs PitOrders::CanPlanStop.
    bool plansStop;
};

// By popup style.
constexpr RaceDayLayout kRaceDayLayouts[] = {
    {"icon:headset_mic", "Race.Radio.Title", "Race.Call.Garage.Advice", "Race.Control.SendOut", false},
    {"icon:tire_repair", "Race.Call.Tyres", "Race.Call.Tyres.Advice", "Race.Call.PlanStop", true},
    {"icon:water_drop", "Race.Call.Weather", "Race.Call.Weather.Advice", "Race.Call.PlanStop", true},
    {"icon:local_gas_station", "Race.Call.Fuel", "Race.Call.Fuel.Advice", "Race.Call.PlanStop", true},
    {"icon:bolt", "Race.Radio.Title", "Race.Call.Engine.Advice", "Race.Call.ChangeMode", false},
    {"icon:car_repair", "Race.Call.Failure", "Race.Call.Failure.Advice", "Race.Call.PlanStop", true},
    {"icon:flag", nullptr, "Race.Call.Neutralised.Advice", "Race.Call.PlanStop", true},
};

}  // namespace

REGISTER_BEHAVIOUR(RaceDayWidget);

void RaceDayWidget::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, portrait, teamTint, typeIcon, headingText, driverNameText, positionText, lapTitleText, messageText,
         adviceText, optionsGroup, gauges, lapsLeft, lapsLeftText, okButton, actButton, actLabel);
}

void RaceDayWidget::Awake() {
    AnimatedPanel::Awake();
    okButton->OnClick(*this, [this] { Answer(onFirst); });
    actButton->OnClick(*this, [this] { Answer(onSecond); });
}

void RaceDayWidget::Show(std::function<void()> first, std::function<void()> second, const RaceMessage& message) {
    onFirst = std::move(first);
    onSecond = std::move(second);
    ShowPanel();
    Fill(message);
    AudioManager::get_Instance().radioCue->PlayRandom();
}

// Drops both callbacks without running them, so no answer to the old scene can act in the new one.
void RaceDayWidget::OnSceneSwitch() {
    onFirst = onSecond = nullptr;
    if (get_IsOpen()) Hide();
}

void RaceDayWidget::Fill(const RaceMessage& message) {
    const RaceSession& session = RaceSession::Current();
    DriverCar& car = *message.car;
    portrait->SetPerson(*car.driver);
    teamTint->SetColour(car.driver->GetTeamColour());
    driverNameText->SetLiteralText(car.driver->name);
    // A race always has positions, but in a timed session a car without laps has none yet and 0 is
    // passed in its place.
    GameUtility::SetOrdinalText(session.IsRace() || car.lapTiming->HasLaps() ? car.GetPosition() : 0, positionText);
    lapTitleText->SetActive(session.IsRace());
    LocalisedText::SetText(session.PrepareLapText(), lapTitleText);
    // The text is set as plain words, so its tags are taken out first.
    messageText->SetLiteralText(GameUtility::StripTags(message.text));

    const RaceDayLayout& layout = At(kRaceDayLayouts, message.popupStyle);
    typeIcon->SetSprite(layout.icon);
    // The row without a heading takes the name of the session's present state, so one row serves
    // every flag.
    LocalisedText::SetText(layout.headingKey ? layout.headingKey : TextKeyOf(session.state), headingText);
    LocalisedText::SetText(layout.adviceKey, adviceText);
    LocalisedText::SetText(layout.actionKey, actLabel);
    // A car that has retired or finished can only have its call dismissed, whatever the style.
    const bool canAct = !car.drivingStateMachine->IsInRetirementStates() && !car.lapTiming->finished;
    // A car in the pit lane, or in the middle of its stop, has its stop planned already.
    actButton->SetActive(canAct && (!layout.plansStop || PitOrders::CanPlanStop(car)));

    // The plain style offers no options, though its gauges are still given the car below.
    optionsGroup->SetActive(message.popupStyle != RacePopupStyle::Plain);
    for (const auto& gauge : gauges) gauge->SetCar(car);
    // Only a race has laps to go: those that the leader has still to complete, the one under way among them.
    lapsLeft->SetActive(session.IsRace());
    if (session.IsRace()) GameUtility::SetNumberText(lapsLeftText, session.GetLapsToGo());
}

// Takes the callback by value, since the caller passes onFirst or onSecond and both are cleared at
// once. Clearing and hiding come before the call, so that an action which shows this widget again
// keeps its new callbacks and its open panel. In the other order both would be lost.
void RaceDayWidget::Answer(std::function<void()> action) {
    onFirst = onSecond = nullptr;
    Hide();
    AudioManager::get_Instance().radioCue->Stop();
    // Calling an empty std::function throws, so a button without a callback just closes the panel.
    if (action) action();
}

}  // namespace undercut
