/*
 * Applies the rules for scores and achievements on top of the platform that stores them.
 * Initialise signs in, restores experience, and then lets the derived service and the signal's
 * listeners know. Reports read the held value first, so that scores do not fall and finished
 * achievements are not completed twice.
 */
#include "client/services/GameServiceBase.h"

#include "base/Log.h"
#include "base/Math.h"
#include "base/Service.h"
#include "client/services/NativeDialogs.h"
#include "model/people/player/PlayerProgression.h"
#include "text/Localisation.h"

namespace undercut {

void GameServiceBase::Initialise() {
    platform.Authenticate([this](bool succeeded) {
        if (!succeeded) return OnSignInFailed();
        // Brought up to the score held rather than given it again: the services share the one account, and a second
        // sign-in in the run, of the other service, finds that score restored already.
        PlayerProgression* progression = Service<PlayerProgression>::Find();
        // With 500 on the leaderboard and 320 held, 180 is added; with 500 or more held, nothing
        // is. Without a progression there is nothing to restore into.
        const std::int64_t missing =
            progression ? platform.GetScore(Leaderboard::Experience) - progression->GetExperience() : 0;
        if (missing > 0) progression->AddExperience(ExperienceEvent::Restored, missing, false);
        // The derived service updates its state before the signal, so listeners already find the
        // bridge connected.
        OnSignedIn();
        signedIn.Emit();
    });
}

bool GameServiceBase::AddScore(Leaderboard leaderboard, std::int64_t amount) {
    // The amount is added to the held total, so zero or a negative amount reports nothing.
    return SubmitScore(leaderboard, platform.GetScore(leaderboard) + amount);
}

bool GameServiceBase::SubmitScore(Leaderboard leaderboard, std::int64_t score) {
    if (IsSignedIn() && score > platform.GetScore(leaderboard)) platform.ReportScore(leaderboard, score);
    // The result tells whether the player is signed in, not whether the score was passed on.
    return IsSignedIn();
}

void GameServiceBase::UnlockAchievement(Achievement achievement) {
    if (IsSignedIn() && !IsAchievementUnlocked(achievement))
        ReportAchievement(achievement, true, false, LocalPlatform::kComplete);
}

void GameServiceBase::ReportAchievement(Achievement achievement, bool complete, bool absolute, float percent) {
    if (!IsSignedIn()) return;
    const float progress = platform.GetProgress(achievement);
    if (progress >= LocalPlatform::kComplete) return;
    // Complete takes precedence over absolute. From 40, a percent of 25 gives 25 when absolute and
    // 65 when added; from 90, adding 25 gives 115, which is clamped to 100.
    const float reached = complete ? LocalPlatform::kComplete : absolute ? percent : progress + percent;
    platform.SubmitAchievement(achievement, Math::Clamp(reached, 0, LocalPlatform::kComplete));
    // Finished achievements returned above, so this is raised just on the step that completes one.
    if (IsAchievementUnlocked(achievement)) achievementCompleted.Emit(achievement);
}

bool GameServiceBase::IsAchievementUnlocked(Achievement achievement) const {
    return IsSignedIn() && platform.GetProgress(achievement) >= LocalPlatform::kComplete;
}

void GameCenterGameService::OnSignInFailed() {
    Log::Message("Signing in failed");
}

void BridgeGameService::Connect() {
    // A repeated request during a sign-in is ignored, while a failed or finished one may be
    // started again.
    if (connectionState == ConnectionState::Connecting) return;
    connectionState = ConnectionState::Connecting;
    Initialise();
}

void BridgeGameService::OnSignInFailed() {
    connectionState = ConnectionState::Failed;
    NativeDialogs::ShowMessage(Localisation::GetText("Services.SignedOut.Title"),
                               Localisation::GetText("Services.SignedOut.Message"));
}

}  // namespace undercut
