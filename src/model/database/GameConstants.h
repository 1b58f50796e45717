#pragma once

#include <array>

namespace undercut {

/// Tuning values that several parts of the game share.
struct GameConstants {
    /// Both ends are included.
    struct Range {
        int min, max;
    };

    /// Redraws `incidentThreshold`; run at the start of every season.
    static void DrawIncidentThreshold();

    // Racing.
    static constexpr int stoppageBaseSeconds = 70;
    static constexpr float drivingLimitSpeedMph = 175.0f;
    static constexpr float safetyCarSpeedMph = 85.0f;
    static constexpr float tyreThreshold = 25.0f;
    static constexpr int forecastEntries = 3;
    static constexpr int forecastEntriesUpgraded = 7;
    static constexpr int incidentThresholdMin = 6;
    static constexpr int incidentThresholdMax = 8;  // Excluded.
    static inline int incidentThreshold = incidentThresholdMin;

    // Drivers.
    static constexpr float developmentPointScale = 1.0f;
    static constexpr int developmentStartAge = 18;
    static constexpr float traitPickChance = 0.4f;
    static constexpr float ratingScale = 5.0f;  // Stars for a rating of 1.

    // Contracts and transfers.
    static constexpr int transferListLimit = 15;
    static constexpr float termWeightA = 0.4f;  // The wage.
    static constexpr float termWeightRole = 0.1f;
    static constexpr float termWeightRemaining = 0.1f;
    static constexpr float termWeightB = 0.4f;  // The signing fee.
    static constexpr int offerSliderSteps = 10;
    static constexpr int offerContractMonths = 3;
    static constexpr int replacedContractMonths = 6;
    static constexpr int signedContractMonths = 1;

    static constexpr int historyYears = 4;

    // The luck in a finished design, by championship tier: A is added to its level, B to its condition.
    static constexpr std::array<Range, 3> designRangeA = {{{0, 120}, {0, 110}, {-2, 14}}};
    static constexpr std::array<Range, 3> designRangeB = {{{-2, 12}, {-2, 14}, {0, 16}}};
};

}  // namespace undercut
