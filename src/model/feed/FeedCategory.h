#pragma once

#include <cstdint>

namespace undercut {

/// What a post in the feed is about. The values are kept in saved games.
enum class FeedCategory : uint32_t {
    None = 0,

    // The season.
    CareerStarted = 0xC432682B,
    WeekendPreview = 0xA350E39E,  // Before the weekend and again before the race.
    SessionReview = 0xDE03425B,   // After qualifying and after the race.
    FanChatter = 0x70B16121,
    SeasonEnded = 0xD681AF7E,
    TeamPromoted = 0x771283C2,
    MidSeasonReached = 0x10B1C8A2,
    InvestmentRaised = 0x42AEA113,
    OffSeasonOpened = 0xD1B87903,
    TransferWindowOpened = 0xC1F65DB5,
    NewCarRevealed = 0x2E85E530,
    Preseason = 0x67B3460D,

    // Cars and facilities. Posts about designs, swaps and rivals read TextArgs::partType.
    DesignStarted = 0xBEBC9390,
    DesignFinished = 0xA231CF43,
    DesignedPartFitted = 0x8C4CFD73,
    BoughtPartFitted = 0x366D06DE,
    PartsSwapped = 0x270EE709,
    RivalUpgrade = 0x17DF1D6B,  // Also reads TextArgs::team.
    PartLevelsRebased = 0x886ABA6F,
    UpgradeStarted = 0x0644B82E,
    UpgradeCompleted = 0x4BAE3E65,

    // Drivers, named by TextArgs::subject.
    DriverSigned = 0xACD5F888,
    DriverReleased = 0xACB9C986,
    DriverRenewed = 0xD92CDA84,
    TalksFailed = 0x4BC6A416,
    TalksAbandoned = 0xE820CC0E,
    ContractEnding = 0xCEA0C9B6,
    ContractEnded = 0x8289504B,
    DriverRetired = 0xD9832641,
    DriverMoved = 0x5D5695AC,
    RumourJoining = 0x5C4D9712,  // Also reads TextArgs::team.
    RumourLeaving = 0xCB6FB680,  // Also reads TextArgs::team.

    // Staff, named by TextArgs::subject.
    StaffHired = 0x088D6EA1,
    StaffDismissed = 0x08713F9F,
    StaffContractEnding = 0x6D1CB9FD,
    StaffContractEnded = 0xDA3ABB24,
    StaffDeclining = 0x1687292D,
    StaffRetired = 0x25357A1A,

    // Young drivers, named by TextArgs::subject.
    ProspectsScouted = 0xB837AE1C,  // Has no subject.
    ProspectReleased = 0xB67713D5,
    ProspectSigned = 0xF54278C3,
    ProspectDeclined = 0x90B9A7C0,
    NoProspectSigned = 0x53594B8A,  // Has no subject.
    ProspectImproved = 0xCB803058,
    ProspectSlumped = 0x8EC90FC6,
    ProspectMarketable = 0x068EB6BB,
    ProspectDedicated = 0x87154679,

    // Money. Posts about a sponsor read TextArgs::sponsor.
    SponsorSigned = 0x006CA2B6,
    SponsorEnded = 0xA469BBE0,
    DebtFirstWarning = 0xBFBCDD27,
    DebtFurtherWarning = 0x40B78F69,
    DebtCountdownOver = 0xF3C48285,
    DebtCleared = 0x55733DFF,

    // Follow-ups that many random events share.
    StaffPlanApproved = 0x0D9E6C4E,
    StaffPlanRefused = 0x0D9E6C4F,
    StaffPleased = 0x6A0B827F,
    StaffDisappointed = 0x6A0B8280,
    StaffAcknowledged = 0x6A0B8281,
    DriverPleased = 0xBF61D8B5,
    DriverDisappointed = 0xBF61D8B6,

    // Follow-ups of particular random events.
    MoonlighterSacked = 0xD37D11DB,
    MoonlighterFined = 0xD37D11DC,
    MoonlighterApologised = 0xD37D11DD,
    DocumentaryFunded = 0xD37D11D6,
    DocumentaryRefused = 0xD37D11D7,
    InsultIgnored = 0xD37D11D8,
    InsultFinePaid = 0xD37D11D9,
    InsultRepeated = 0xD37D11DA,
    NightclubOpened = 0x5DE78F10,
    NightclubDeclined = 0x5DE78F11,
    ChatShowAttended = 0x5DE78F12,
    ChatShowSkipped = 0x5DE78F13,
    SimulatorCamp = 0xBF61D8B7,
    GoodFuelKept = 0x0D9E6C50,
    DiscountFuelTaken = 0x0D9E6C51,
    PledgeHonoured = 0xBF61D8B8,
    PledgeWithdrawn = 0xBF61D8B9,
    StaffPoached = 0x8528A60E,
    StaffStayed = 0x8528A60F,
    DriverLookedAfter = 0xD37D11DE,
    DriverFeatured = 0x9C25291A,
    DriverCoachedForADay = 0x9C25291B,
    NewCoach = 0xBF61D8BA,
    FilmRoleTaken = 0x5DE78F14,
    FilmRoleRefused = 0x5DE78F15,
    DriverMentored = 0xBF61D8BD,
    AuctionWon = 0x5DE78F16,
    AuctionSkipped = 0x5DE78F17,
    WristUpdate = 0x5DE78F18,
    PublicityDropped = 0x2CD93E1B,

    // Traits gained, held and lost, in trait order.
    ConfidentGained = 0x02A09E0D,
    RattledGained = 0x02A09E0E,
    HatesCarGained = 0x02A09E0F,
    WantsRaiseGained = 0x02A09E10,
    OutclassedGained = 0x02A09E11,
    BackmarkerGained = 0x02A09E12,
    WantsUpgradeGained = 0x02A09E13,
    WantsTeammateGained = 0x02A09E14,
    RetiringGained = 0x02A09E15,
    ChampionGained = 0x517323C3,
    OnARollGained = 0x517323C4,
    WinningStreakGained = 0x517323C5,
    MediaDarlingGained = 0x517323C6,
    BadPressGained = 0x517323C7,
    OnARollHeld = 0xAB7E74F7,
    ConfidentLost = 0x3F714EFD,
    RattledLost = 0x3F714EFE,
    HatesCarLost = 0x3F714EFF,
    WantsRaiseLost = 0x3F714F00,
    OutclassedLost = 0x3F714F01,
    BackmarkerLost = 0x3F714F02,
    WantsUpgradeLost = 0x3F714F03,
    WantsTeammateLost = 0x3F714F04,
    ChampionLost = 0xAEB890D3,
    OnARollLost = 0xAEB890D4,
    WinningStreakLost = 0xAEB890D5,
    MediaDarlingLost = 0xAEB890D6,
    BadPressLost = 0xAEB890D7,
    RookieLost = 0xAEB890D8,

    // Worded and ready in the table, though no event posts them yet.
    PartWornOut = 0x4EC11425,     // From an engineer; has no subject.
    RumourDenied = 0xF6C7C2B6,    // The rival driver named by TextArgs::subject.
    UpgradeDelayed = 0x8EF96942,  // Has no subject.
    ProspectSteady = 0x8A7AC462,  // The young driver named by TextArgs::subject, as are the next two.
    ProspectInDemand = 0xFC0B8756,
    ProspectExams = 0xF5219CAF,
    InvestmentCut = 0xA6462C98,  // Has no subject, nor have the rest.
    TestingBegun = 0x53156883,
    LiveryRevealed = 0x7B8979E4,
    TeammateRivalry = 0x86D00828,
    RivalCarRevealed = 0x2E55B352,
    BetweenRaces = 0xCA741B69,
};

}  // namespace undercut
