/*
 * Fills the podium from the stored race results each time the screen is shown, then decides where
 * the forward press leads. The results come from the current session's weekend, so they must be
 * recorded before Show runs. A flag in Preferences makes one press open the rating dialog, and
 * later presses go on to the standings.
 */
#include "client/screens/race/results/RaceResultScreen.h"

#include "base/Lists.h"
#include "base/Preferences.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/scene/trophy/TrophyModelView.h"
#include "client/services/NativeDialogs.h"
#include "client/services/Settings.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/weekend/PodiumStep.h"
#include "engine/platform/Application.h"
#include "model/people/drivers/Driver.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

constexpr std::string_view kReviewRequestedKey = "ReviewRequested";

void OpenReviewPage() {
    if (const std::string address = Settings::GetWebAddress(WebLink::Site); !address.empty())
        Application::OpenUrl(address);
}

const RaceResultList& GetRaceResults() {
    return Required(RaceSession::Current().weekend->results.GetFirstList(SessionType::Race));
}

}  // namespace

REGISTER_BEHAVIOUR(RaceResultScreen);

void RaceResultScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, steps, titleText, raceText, trophyView);
}

void RaceResultScreen::Show() {
    ScreenBase::Show();
    const std::vector<RaceResultEntry>& results = GetRaceResults().entries;
    // Steps and results are paired by index, so entry 0, the winner, lands on the first step.
    for (int place = 0; place < kPodiumPlaces; ++place) At(steps, place)->Show(At(results, place));
    // The winner's name goes into the shared text argument before the title is looked up, so that
    // the title is built with this name and not an earlier one.
    TextArgs::text2 = At(results, 0).driver->name;
    LocalisedText::SetText("Podium.Winner", titleText);
    raceText->SetText(RaceSession::Current().GetCircuit().GetTitleText());
    trophyView->ShowForLastRace();
    AudioManager::get_Instance().resultCue->PlayRandom();
}

bool RaceResultScreen::ReturnFalseHook() {
    // Without a site to review the game on, a yes would lead nowhere, so the player is not asked.
    if (Preferences::GetInt(kReviewRequestedKey) == 1 || Settings::GetWebAddress(WebLink::Site).empty()) {
        UiManager::get_Instance().ShowScreen(Screens::kSessionStandings);
        return true;
    }
    // The flag is stored whatever the player answers, as no callback writes it. This press stays
    // on the podium, and the next one finds the flag at 1 and moves on to the standings.
    NativeDialogs::ShowRateDialog(OpenReviewPage, {}, {});
    Preferences::SetInt(kReviewRequestedKey, 1);
    Preferences::Save();
    return true;
}

}  // namespace undercut
