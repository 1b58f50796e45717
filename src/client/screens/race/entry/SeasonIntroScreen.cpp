/*
 * Shows the current weekend's race panel, and its button goes on to the race screen by way of the
 * preview posts.
 */
#include "client/screens/race/entry/SeasonIntroScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/weekend/NextRacePanel.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"

namespace undercut {

REGISTER_BEHAVIOUR(SeasonIntroScreen);

void SeasonIntroScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, continueButton, racePanel);
}

void SeasonIntroScreen::SetupCanvases() {
    ScreenBase::SetupCanvases();
    continueButton->OnClick(*this, [] { ShowAfterPreviewPosts(Screens::kRace); });
}

void SeasonIntroScreen::Show() {
    ScreenBase::Show();
    // The session's weekend must be set before this screen is shown, as it is dereferenced
    // unchecked.
    racePanel->Show(*RaceSession::Current().weekend);
}

void SeasonIntroScreen::ShowAfterPreviewPosts(std::string_view screenName) {
    constexpr int kPreviewPosts = 2;
    // Captures a view of the name, not a copy, so its characters have to outlive the posts, as
    // those of a Screens constant do.
    const auto showNext = [screenName] { UiManager::get_Instance().ShowScreen(screenName); };
    if (Game::Current().IsSingleEvent()) return showNext();
    Game::Current().tweetFeed->PostRepeated(FeedCategory::WeekendPreview, kPreviewPosts, {}, showNext, true);
}

}  // namespace undercut
