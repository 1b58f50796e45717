#pragma once

#include "model/race/tuning/TuningSettings.h"

#include <string_view>

namespace undercut {

enum class GameLength;

/// Every tunable number of the race simulation, as read from a document in assets/tuning.
struct DesignData {
    /// The document in force; the default one is loaded when there is none yet.
    static const DesignData& Current();
    static const DesignData& Load(std::string_view documentName);
    static const DesignData& LoadDefault();
    static void SetCurrent(DesignData document);

    /// Throws an error that names `source` and the line when the text is not a sound document.
    static DesignData Parse(std::string_view xml, std::string_view source);

    /// The current document's settings for the running game's length (medium without a game).
    static const GameLengthSettings& GetForGameLength();
    static float GetRaceLengthMiles(GameLength length);
    /// The laps of a race of the running game's length on a circuit.
    static int GetLapCount(float circuitMiles);

    RaceLengthSettings RaceLength;
    CarStatsSettings CarStats;
    TyreSettings Tyre;
    GameLengthSettings ShortGameLength, MediumGameLength, LongGameLength;
};

}  // namespace undercut
