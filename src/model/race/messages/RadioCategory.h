/*
 * Gives each subject of a radio call a fixed number, by which its wording is picked. The numbers
 * are neither consecutive nor ordered, so they cannot serve as array indices or loop bounds.
 */
#pragma once

#include <cstdint>

namespace undercut {

/// What a call on the team radio is about.
enum class RadioCategory : std::uint32_t {
    ConditionLow = 0x11EB520D,
    CarFailed = 0x52CDDBC3,
    ChangeToSlicksFromWets = 0x93D0915B,
    ChangeToSlicksFromInters = 0xCA8C7B25,
    ChangeToInters = 0x69C8F05B,
    ChangeToWets = 0x6AF4DC11,
    TeamOrderGiven = 0xA8574C01,
    TeamOrderLifted = 0x9710D51C,
    TyresFading = 0xDD4F55B3,
    TyresAtCliff = 0x4FDCCF53,
    TyresDestroyed = 0x64F5C60E,
    RanWide = 0x75B00765,
    FuelForOneLap = 0x748E5E8D,
    FuelShort = 0x32F77C89,
    FuelToSpare = 0x5AD90097,
    FuelEmpty = 0xBFE868FB,
    FuelSaving = 0x9036486E,
    Crashed = 0x03E57387,
    // In a contact, AnnounceContact gives its first car a Hit category and its second a HitMe one.
    RivalHitMe = 0x8B7C1000,
    HitRival = 0x1B823E49,
    HitTeammate = 0xD195E2E8,
    TeammateHitMe = 0x2A6222DF,
    AnotherRun = 0x0E0E333B,
    FirstRun = 0x0B9B8A43,
    SafetyCar = 0x48F83B61,
    Stoppage = 0x1940CD3D,
};

}  // namespace undercut
