#pragma once

#include "base/Money.h"

#include <array>
#include <string_view>

namespace undercut {

class StaffMember;

/// The rating scale and what people are paid.
struct TuningConstants {
    /// Values over the points of driverRatingAxis, joined by straight lines.
    using ContractCurve = std::array<float, 6>;

    /// The bounds of a championship tier's ratings; 0 for an unknown tier.
    static int GetRatingBandMin(int tier);
    static int GetRatingBandMax(int tier);
    /// The wage per race that a staff member asks for.
    static Money GetStaffWage(const StaffMember& member);

    static constexpr std::string_view contactAddress = "hello@undercut.example";

    // Percent of a championship's prize fund, by finishing position. The teams' prizes take 23.2 % of the fund, the
    // rest going to the series and its drivers, so that a season's prize pays for a part or two and not the whole car.
    static constexpr std::array<float, 10> positionPrizeFactors = {5.0f, 4.2f, 3.5f, 2.9f, 2.4f,
                                                                   1.9f, 1.4f, 1.0f, 0.6f, 0.3f};

    static constexpr std::array<int, 3> tierRatingMax = {99, 85, 65};
    static constexpr std::array<int, 3> tierRatingMin = {80, 60, 40};
    static constexpr int ratingMax = 99;
    static constexpr int ratingMin = 40;
    static constexpr int teamRatingJitter = 3;

    static constexpr int circuitFirstFigureHigh = 14;
    static constexpr int circuitFirstFigureMid = 7;
    static constexpr int circuitSecondFigureHigh = 75;
    static constexpr int circuitSecondFigureMid = 50;

    // What interim drivers and junior staff are paid per race.
    static constexpr Money defaultDriverContractAmount = 0;
    static constexpr Money defaultStaffContractAmount = 0;

    // Millions for twelve races, by whole stars.
    static constexpr std::array<float, 7> staffWageTable = {0.12f, 0.3f, 0.6f, 1.2f, 2.2f, 3.6f, 5.4f};

    // The price of scouting prospects: in a career's first year, and by tier after that.
    static constexpr Money firstScoutingFee = 200'000;
    static constexpr std::array<Money, 3> scoutingFees = {1'000'000, 500'000, 250'000};

    // Driver contracts: the wage is in millions per season, the signing fees in millions.
    static constexpr ContractCurve driverRatingAxis = {0.0f, 0.3f, 0.5f, 0.7f, 0.85f, 1.0f};
    static constexpr ContractCurve driverWageCurve = {0.25f, 0.85f, 1.6f, 2.1f, 3.0f, 4.8f};
    static constexpr ContractCurve lowestSigningFeeCurve = {0.02f, 0.05f, 0.15f, 0.4f, 0.8f, 1.5f};
    static constexpr ContractCurve highestSigningFeeCurve = {0.1f, 0.3f, 0.6f, 1.2f, 2.2f, 4.0f};
    static constexpr ContractCurve lowestRenewalFeeCurve = {0.01f, 0.03f, 0.08f, 0.2f, 0.4f, 0.75f};
    static constexpr ContractCurve highestRenewalFeeCurve = {0.05f, 0.15f, 0.3f, 0.6f, 1.1f, 2.0f};
};

}  // namespace undercut
