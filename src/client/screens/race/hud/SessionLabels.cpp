/*
 * Keeps several small readouts of the session and its weather up to date. The laps-to-go notice is
 * raised by a signal from the session and taken down by a timer of real time. The others poll
 * every frame, but mostly hold back their writing until a number has changed or a short interval
 * has passed. Whatever holds text back in this way must be reset when the language changes or the
 * label returns, or stale words would stay up.
 */
#include "client/screens/race/hud/SessionLabels.h"

#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/race/WeatherIcon.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

// Null when there is no game or the session has no weather, so callers test it before use.
const SessionWeather* FindSessionWeather() {
    return Game::HasGame() ? RaceSession::Current().weather.Get() : nullptr;
}

}  // namespace

REGISTER_BEHAVIOUR(LapsRemainingLabel);
REGISTER_BEHAVIOUR(SessionInfoLabel);
REGISTER_BEHAVIOUR(TrackInfoPanel);
REGISTER_BEHAVIOUR(TrackStatSlider);

void TimedNotice::Wire(Fields& fields) {
    WIRE(fields, body, displaySeconds);
}

void TimedNotice::OnEnable() {
    // Also drops a notice that was cut short when the object was last disabled.
    body->SetActive(false);
}

void TimedNotice::Update() {
    // Real time, so a faster race does not shorten the notice. It counts on while the body is
    // hidden, which does not matter because ShowBody starts it from 0.
    elapsed += GameClock::GetClampedUnscaledDelta();
    if (elapsed >= displaySeconds) HideBody();
}

// Called while a notice is still up, it restarts the full time instead of adding to it.
void TimedNotice::ShowBody() {
    elapsed = 0;
    body->SetActive(true);
}

void TimedNotice::HideBody() {
    body->SetActive(false);
}

bool TimedNotice::IsShown() const {
    return body->IsActiveSelf();
}

void LapsRemainingLabel::Wire(Fields& fields) {
    TimedNotice::Wire(fields);
    WIRE(fields, lapsText);
}

void LapsRemainingLabel::OnEnable() {
    TimedNotice::OnEnable();
    if (Game::HasGame()) RaceSession::Current().leaderLapCompleted.Connect(*this, &LapsRemainingLabel::OnLeaderLap);
}

void LapsRemainingLabel::Update() {
    TimedNotice::Update();
    // At the faster speeds the last lap is over before the notice is; the laps to go mean nothing after the flag.
    if (IsShown() && Game::HasGame() && !RaceSession::Current().IsRacing()) HideBody();
}

void LapsRemainingLabel::OnLeaderLap() {
    const int laps = RaceSession::Current().GetLapsToGo();
    // With no laps left there is nothing to announce.
    if (laps <= 0) return;
    // TextArgs::number is shared by all texts, so it is filled just before the text that uses it.
    TextArgs::number = laps;
    LocalisedText::SetText(laps == 1 ? "Race.LapsToGo.One" : "Race.LapsToGo.Many", lapsText);
    ShowBody();
}

void SessionInfoLabel::Wire(Fields& fields) {
    WIRE(fields, infoObject, captionText, lapsText);
}

// The post-race and race control screens show it whenever the session's view is ready. Other
// screens show it only while time runs and the session is unfinished, and the race screen not at
// all in that case.
bool SessionInfoLabel::IsWanted() {
    if (!Game::HasGame() || !RaceSession::Current().IsViewReady()) return false;
    const UiManager& ui = UiManager::get_Instance();
    if (ui.IsCurrent(Screens::kPostRace) || ui.IsCurrent(Screens::kRaceControl)) return true;
    return Game::Current().states->get_CurrentState().IsTimeRunning() && !ui.IsCurrent(Screens::kRace) &&
           !RaceSession::Current().finished;
}

// The top bar outlives the screens beneath it, so a new language must redraw what it shows at once.
void SessionInfoLabel::OnEnable() {
    Localisation::languageChanged.Connect(*this, [this] { lapsOrTime.Forget(); });
    lapsOrTime.Forget();
}

void SessionInfoLabel::OnDisable() {
    Localisation::languageChanged.Disconnect(*this);
}

void SessionInfoLabel::Update() {
    infoObject->SetActive(IsWanted());
    // Forgetting while hidden makes the first Update after the return write the label afresh.
    if (!infoObject->IsActiveSelf()) return lapsOrTime.Forget();

    const RaceSession& session = RaceSession::Current();
    // This branch writes to lapsText without touching the cache. Coming from hidden, the cache is
    // still -1, so the first lap count replaces the distance once the race has state.
    if (session.IsRace() && !session.HasState()) {
        LocalisedText::SetText("Race.Header.Distance", captionText);
        TextArgs::number = session.totalLaps;
        LocalisedText::SetText("Race.Header.Laps", lapsText);
    } else {
        GameUtility::SetEnumText(captionText, session.GetCurrentSessionType());
        lapsOrTime.Update(*lapsText);
    }
}

void TrackInfoPanel::Wire(Fields& fields) {
    WIRE(fields, weatherIcon, nameText);
    WIRE_OPTIONAL(fields, changeText);
}

void TrackInfoPanel::OnEnable() {
    // With the timer at 0, the next Update redraws in the new language instead of waiting out the
    // interval.
    Localisation::languageChanged.Connect(*this, [this] { refreshTimer = 0; });
    refreshTimer = 0;
    Update();
}

void TrackInfoPanel::OnDisable() {
    Localisation::languageChanged.Disconnect(*this);
}

void TrackInfoPanel::Update() {
    constexpr float kRefreshSeconds = 0.5f;
    const SessionWeather* weather = FindSessionWeather();
    refreshTimer -= GameClock::GetClampedUnscaledDelta();
    // The timer is not rearmed while there is no weather, so once it has run out the panel fills
    // in the first frame that has some.
    if (!weather || refreshTimer > 0) return;
    refreshTimer = kRefreshSeconds;

    // The optional label decides what the panel is: with it the forecast, without it the weather
    // now.
    if (changeText) return ShowForecast();
    weatherIcon->Show(weather->firstLevel, weather->secondLevel);
    LocalisedText::SetText(WeatherIcon::GetNameKey(weather->firstLevel, weather->secondLevel), nameText);
}

void TrackInfoPanel::ShowForecast() {
    const RaceSession& session = RaceSession::Current();
    const SessionWeather& weather = *session.weather;
    const bool isRaining = weather.firstLevel != RainLevel::None;
    // A forecast position above 1 counts as no change to come, and so does a session that is
    // finishing or finished.
    const bool willChange = weather.forecastPosition <= 1 && !session.IsFinishing() && !session.finished;

    weatherIcon->SetActive(willChange);
    if (!willChange) {
        LocalisedText::SetText(isRaining ? "Race.Outlook.StaysWet" : "Race.Outlook.StaysDry", nameText);
        return LocalisedText::SetText("Race.Outlook.Forecast", changeText);
    }
    weatherIcon->Show(weather.forecastFirstLevel, weather.forecastSecondLevel);
    LocalisedText::SetText(isRaining ? "Race.Outlook.RainStops" : "Race.Outlook.RainStarts", nameText);
    // Rounded up and never below 1: 2.1 minutes reads as 3, and a change that is due or overdue
    // still reads as 1.
    TextArgs::number = std::max(Math::CeilToInt(GameUtility::SecondsToMinutes(weather.GetTimeToForecast())), 1);
    LocalisedText::SetText("Race.Outlook.InMinutes", changeText);
}

void TrackStatSlider::Wire(Fields& fields) {
    WIRE(fields, slider, waterText);
}

void TrackStatSlider::Update() {
    const SessionWeather* weather = FindSessionWeather();
    if (!weather) return;
    // The slider and text move in whole percents: water of 0.004 rounds to 0 and reads as dry,
    // 0.006 rounds to 1 and reads as wet.
    const int percent = Math::RoundToInt(100 * weather->trackWater);
    if (std::exchange(shownPercent, percent) == percent) return;
    GameUtility::SetSliderValue(slider, weather->trackWater);
    TextArgs::number = percent;
    LocalisedText::SetText(percent == 0 ? "Race.Track.Dry" : "Race.Track.Wet", waterText);
}

}  // namespace undercut
