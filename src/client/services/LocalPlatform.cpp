/*
 * Keeps scores and achievement progress in memory and in one file. Authenticate loads the file,
 * and each change afterwards writes the whole account again. The values are stored as given; the
 * rules about what may replace what lie with the calling service.
 */
#include "client/services/LocalPlatform.h"

#include "base/Archive.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "engine/scene/World.h"

namespace undercut {

void LocalPlatform::Authenticate(std::function<void(bool)> onDone) {
    // If the platform is gone when the posted call runs, onDone is not called at all.
    World::Post([self = Ref(this), onDone = std::move(onDone)] {
        if (!self) return;
        self->authenticated = self->Read();
        onDone(self->authenticated);
    });
}

std::int64_t LocalPlatform::GetScore(Leaderboard leaderboard) const {
    return At(scores, leaderboard);
}

void LocalPlatform::ReportScore(Leaderboard leaderboard, std::int64_t score) {
    At(scores, leaderboard) = score;
    Write();
}

float LocalPlatform::GetProgress(Achievement achievement) const {
    return At(progress, achievement);
}

void LocalPlatform::SubmitAchievement(Achievement achievement, float percent) {
    At(progress, achievement) = percent;
    Write();
}

void LocalPlatform::ResetAchievements() {
    progress = {};
    Write();
}

void LocalPlatform::Serialise(Archive& archive) {
    // Reading and writing share this function, so the keys stay in step; changing one would lose
    // touch with accounts already stored.
    archive("scores", scores)("achievements", progress);
}

bool LocalPlatform::Read() {
    try {
        // A missing file is no failure: the account keeps its initial zeros and signing in
        // succeeds.
        if (const auto text = Files::Read(file)) Archive::Read(*text, *this);
        return true;
    } catch (const ArchiveError& error) {
        Log::Warning(file.string(), " is damaged: ", error.what());
        // Taking the error code keeps a failed rename from throwing out of this handler.
        std::error_code ignored;
        std::filesystem::rename(file, file.string() + ".damaged", ignored);
        return false;
    }
}

void LocalPlatform::Write() {
    try {
        Files::WriteAtomically(file, Archive::Write(*this));
    } catch (const std::system_error& error) {
        // The values stay in memory, so the next successful write stores them too.
        Log::Warning("Scores and achievements could not be stored: ", error.what());
    }
}

}  // namespace undercut
