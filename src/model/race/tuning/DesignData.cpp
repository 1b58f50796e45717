/*
 * Holds the one tuning document in force and picks out the numbers that depend on the running
 * game's length. The first use may read and parse the default file, so even a plain lookup can
 * throw. The length is asked for on each call, so a new game takes effect without a reload.
 */
#include "model/race/tuning/DesignData.h"

#include "base/Math.h"
#include "model/game/Game.h"
#include "model/game/GameLengthSetting.h"
#include "model/race/tuning/TuningDocument.h"

#include <optional>
#include <string>

namespace undercut {

namespace {

// Replaced in place, so that references into it survive a reload.
std::optional<DesignData> currentDesignData;

GameLength GetRunningGameLength() {
    return Game::HasGame() ? Game::Current().gameLength->value : GameLength::Medium;
}

}  // namespace

const DesignData& DesignData::Current() {
    return currentDesignData ? *currentDesignData : LoadDefault();
}

const DesignData& DesignData::Load(std::string_view documentName) {
    const std::string path = "tuning/" + std::string(documentName) + ".xml";
    // Parsing finishes before the assignment, so a damaged file throws and leaves the document in
    // force untouched.
    SetCurrent(Parse(TuningDocument::ReadFile(path), path));
    return *currentDesignData;
}

const DesignData& DesignData::LoadDefault() {
    return Load("DesignData");
}

void DesignData::SetCurrent(DesignData document) {
    currentDesignData = std::move(document);
}

const GameLengthSettings& DesignData::GetForGameLength() {
    switch (GetRunningGameLength()) {
        case GameLength::Short: return Current().ShortGameLength;
        case GameLength::Long: return Current().LongGameLength;
        default: return Current().MediumGameLength;
    }
}

float DesignData::GetRaceLengthMiles(GameLength length) {
    const RaceLengthSettings& settings = Current().RaceLength;
    switch (length) {
        case GameLength::Short: return settings.ShortRaceLengthInMiles;
        case GameLength::Medium: return settings.MediumRaceLengthInMiles;
        case GameLength::Long: return settings.LongRaceLengthInMiles;
    }
    return 0;
}

int DesignData::GetLapCount(float circuitMiles) {
    // Rounds up so that the race covers at least the set length: 190 miles on a 3.2-mile circuit
    // is 59.4, hence 60 laps.
    return Math::CeilToInt(GetRaceLengthMiles(GetRunningGameLength()) / circuitMiles);
}

}  // namespace undercut
