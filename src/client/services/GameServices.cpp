/*
 * Routes the game's requests to the chosen service and builds the lists that show achievements and
 * scores. Both services share one platform, so switching between them keeps the same scores and
 * progress. The views first pass CheckSignedIn, which shows a notice in their place when it fails.
 */
#include "client/services/GameServices.h"

#include "base/Lists.h"
#include "client/services/AchievementBanner.h"
#include "client/services/PlatformListPopup.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"

namespace undercut {

std::string TextKeyOf(Achievement achievement) {
    // The key uses the achievement's number: value 3 gives "Achievement.3.Name". Renumbering the
    // enum would therefore change which text is found.
    return fmt::format("Achievement.{}.Name", ToInt(achievement));
}

GameServices::GameServices(const std::filesystem::path& dataDirectory) : platform(dataDirectory / "account.json") {}

void GameServices::Activate() {
    // Chosen before the sign-in ends; until then the service itself drops reports.
    current = gameCenter;
    // Either service announces what it completes, the alternative too once the developer panel has chosen it.
    for (GameServiceBase* service : std::initializer_list<GameServiceBase*>{&gameCenter, &bridge}) {
        service->achievementCompleted.Connect(
            *this, [](Achievement achievement) { AchievementBanner::Show(Localisation::GetEnumText(achievement)); });
    }
    gameCenter.Initialise();
}

void GameServices::UseBridge() {
    // Switched before connecting, so that a view opened meanwhile reports the bridge's own state.
    current = bridge;
    bridge.Connect();
}

void GameServices::ShowAchievements() {
    if (!CheckSignedIn()) return;
    std::vector<PlatformListEntry> entries;
    // Values below the first awarded achievement are left out of the list.
    for (int i = ToInt(kFirstAwardedAchievement); i < kAchievementCount; ++i) {
        const auto achievement = static_cast<Achievement>(i);
        entries.push_back({Localisation::GetEnumText(achievement),
                           Localisation::GetText(fmt::format("Achievement.{}.Goal", i)),
                           IsAchievementUnlocked(achievement)});
    }
    PopupLayer::GetPopup<PlatformListPopup>().Show("Menu.Achievements", entries);
}

void GameServices::ShowLeaderboards() {
    using enum Leaderboard;
    ShowScores({Tier0Titles, Tier1Titles, Tier2Titles, PlayTime, Experience});
}

void GameServices::ShowLeaderboard(Leaderboard leaderboard) {
    ShowScores({leaderboard});
}

void GameServices::ShowScores(const std::vector<Leaderboard>& leaderboards) {
    constexpr std::int64_t kSecondsPerMinute = 60;
    if (!CheckSignedIn()) return;
    std::vector<PlatformListEntry> entries;
    for (const Leaderboard leaderboard : leaderboards) {
        // Whole seconds played, shown in minutes to the nearest as the team principal's screen gives them.
        const std::int64_t score = leaderboard == Leaderboard::PlayTime
                                       ? (GetScore(leaderboard) + kSecondsPerMinute / 2) / kSecondsPerMinute
                                       : GetScore(leaderboard);
        // The score stands where an achievement has its name, and the leaderboard's name where it
        // has its goal. A score of 0 leaves the third value false, as for an achievement still
        // locked.
        entries.push_back({GameUtility::FormatGroupedNumber(score),
                           Localisation::GetText(fmt::format("Leaderboard.{}", ToInt(leaderboard))), score > 0, true});
    }
    PopupLayer::GetPopup<PlatformListPopup>().Show("Menu.Leaderboards", entries);
}

bool GameServices::CheckSignedIn() const {
    // The bridge is judged by its connection state, because IsSignedIn asks the shared platform
    // and may be true from the other service's sign-in while the bridge is still connecting.
    if (current && current->GetServiceKind() == GameServiceKind::Bridge) {
        const BridgeGameService::ConnectionState state = bridge.GetConnectionState();
        if (state == BridgeGameService::ConnectionState::Connected) return true;
        TextArgs::text2 = Localisation::GetText(fmt::format("Services.Bridge.State.{}", ToInt(state)));
        TwoButtonPopup::ShowNotice("Services.Bridge.NotConnected", "Services.SignedOut.Title");
        return false;
    }
    // Before activation there is no current service, which counts as not signed in.
    const bool signedIn = current && current->IsSignedIn();
    if (!signedIn) TwoButtonPopup::ShowNotice("Services.SignedOut.Message", "Services.SignedOut.Title");
    return signedIn;
}

}  // namespace undercut
