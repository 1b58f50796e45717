/*
 * Lists the tests that decide whether a wording of a feed post fits the moment. Each row names a
 * quantity, a comparison and the number to compare with, and a template refers to rows by their
 * index. The order of the rows must therefore follow TweetCondition, whose enumerators are noted
 * beside them. Rows on the same quantity often overlap: a best position of 2 meets TopThree,
 * NotFirst, TopSix, TopTen, TopFourteen and Second.
 */
#include "model/feed/TweetConditions.h"

namespace undercut {

// All of a template's conditions must hold together, so a range is made by naming two rows:
// BelowThird with TopSix leaves positions 4 to 6, and BelowSixth with TopTen leaves 7 to 10. Two
// rows that exclude each other, such as Rain and Dry, would keep a wording from ever being chosen.
// There is no row for "either of these"; that takes a row with a wider limit or a second template.
std::span<const EventCondition> GetTweetConditions() {
    using enum ConditionType;
    using enum ConditionOperator;
    // Mind where each quantity starts. EventIndex and PlayerExpectedTeamRank count from 0, so
    // Opener and Favourite compare with 0, while finishing positions count from 1. Results against
    // expectation are negative when better: -5 meets both FarAbovePar and AbovePar, -1 only
    // JustAbovePar, and 4 both BelowPar and FarBelowPar. Some values fall between rows: event
    // index 3 is neither EarlySeason nor SeasonUnderWay, rain level 1 is neither Dry nor Rain, and
    // a pole margin of -0.3 is neither TightPole nor BigPole. Venue rows compare with the numbers
    // of the Venue enum, so they change together.
    static constexpr EventCondition kRows[] = {
        {FittingWorsePart, Equal, 0},               // PartNoWorse
        {FittingWorsePart, Equal, 1},               // PartWorse
        {OpenToTalks, Equal, 1},                    // WillTalk
        {OpenToTalks, Equal, 0},                    // WillNotTalk
        {DrivesForPlayer, Equal, 1},                // OurDriver
        {DrivesForPlayer, Equal, 0},                // NotOurDriver
        {OpenToTalks, AtLeast, 1},                  // WouldRenew
        {TextSubjectDrivesForPlayer, Equal, 1},     // SubjectIsOurs
        {ProspectRatingBand, Equal, 1},             // ProspectWeak
        {ProspectRatingBand, Equal, 2},             // ProspectAverage
        {ProspectRatingBand, Equal, 3},             // ProspectStrong
        {ProspectRatingBand, AtLeast, 4},           // ProspectOutstanding
        {ProspectRatingBand, Equal, 0},             // ProspectHopeless
        {ProspectRatingBand, AtMost, 1},            // ProspectBelowAverage
        {Venue, Equal, 0},                          // AtValdrenne
        {Venue, Equal, 1},                          // AtYunhai
        {Venue, Equal, 2},                          // AtKestrelBay
        {Venue, Equal, 3},                          // AtAldermoor
        {Venue, Equal, 4},                          // AtCostaBruma
        {Venue, Equal, 5},                          // AtCastelvento
        {Venue, Equal, 6},                          // AtKaapvlei
        {Venue, Equal, 7},                          // AtFalkenried
        {Venue, Equal, 8},                          // AtRedMesa
        {Venue, Equal, 9},                          // AtAlSarab
        {Venue, Equal, 10},                         // AtPortoArara
        {Venue, Equal, 11},                         // AtZimnegorsk
        {Venue, Equal, 12},                         // AtLanternQuay
        {Venue, Equal, 13},                         // AtWattleCreek
        {Venue, Equal, 14},                         // AtKirisawa
        {Venue, Equal, 15},                         // AtMarsaNoor
        {SessionType, Equal, 0},                    // Qualifying
        {SessionType, Equal, 1},                    // Race
        {EventIndex, Equal, 0},                     // Opener
        {EventIndex, AtLeast, 1},                   // NotOpener
        {EventsRemaining, Equal, 0},                // Finale
        {EventsRemaining, AtLeast, 1},              // NotFinale
        {EventsRemaining, Equal, 1},                // Penultimate
        {EventsRemaining, AtMost, 3},               // RunIn
        {EventIndex, AtMost, 2},                    // EarlySeason
        {EventIndex, AtLeast, 4},                   // SeasonUnderWay
        {DriversTitleOpen, Equal, 1},               // TitleOpen
        {DriversTitleOpen, Equal, 0},               // TitleDecided
        {TeamsTitleOpen, Equal, 1},                 // TeamsTitleUndecided
        {TeamsTitleOpen, Equal, 0},                 // TeamsTitleDecided
        {LeaderIsAWinClear, Equal, 1},              // BigLead
        {LeaderIsAWinClear, Equal, 0},              // SmallLead
        {CircuitDemand, Equal, 0},                  // NeedsTopSpeed
        {CircuitDemand, Equal, 1},                  // NeedsAcceleration
        {CircuitDemand, Equal, 2},                  // NeedsBraking
        {CircuitDemand, Equal, 3},                  // NeedsSlowCornering
        {CircuitDemand, Equal, 4},                  // NeedsMediumCornering
        {CircuitDemand, Equal, 5},                  // NeedsFastCornering
        {OpeningRainLevel, AtLeast, 2},             // Rain
        {OpeningRainLevel, Equal, 0},               // Dry
        {OpeningSkyLevel, Equal, 0},                // ClearSky
        {OpeningSkyLevel, Equal, 3},                // StormySky
        {OpeningSkyLevel, Equal, 2},                // GreySky
        {PlayerExpectedTeamRank, Equal, 0},         // Favourite
        {PlayerExpectedTeamRank, AtLeast, 3},       // NotFrontRunner
        {PlayerExpectedTeamRank, AtMost, 6},        // NotBackmarker
        {PlayerExpectedTeamRank, AtLeast, 7},       // Backmarker
        {PlayerBestPosition, Equal, 1},             // First
        {PlayerCarInTopThree, Equal, 1},            // TopCar
        {PlayerBestPosition, AtMost, 3},            // TopThree
        {PlayerBestPosition, AtLeast, 2},           // NotFirst
        {PlayerBestPosition, AtLeast, 4},           // BelowThird
        {PlayerBestPosition, AtMost, 6},            // TopSix
        {PlayerBestPosition, AtLeast, 7},           // BelowSixth
        {PlayerBestPosition, AtMost, 10},           // TopTen
        {PlayerBestPosition, AtLeast, 11},          // BelowTenth
        {PlayerBestPosition, AtMost, 14},           // TopFourteen
        {PlayerBestPosition, AtLeast, 15},          // AtTheBack
        {PlayerBestPosition, AtLeast, 17},          // AtTheVeryBack
        {PlayerBestPosition, Equal, 2},             // Second
        {PlayerBestPosition, Equal, 3},             // Third
        {PlayerBestPosition, Equal, 4},             // Fourth
        {PlayerResultAgainstExpected, AtMost, -4},  // FarAbovePar
        {PlayerResultAgainstExpected, AtMost, -2},  // AbovePar
        {PlayerResultAgainstExpected, Equal, -1},   // JustAbovePar
        {PlayerResultAgainstExpected, Equal, 0},    // OnPar
        {PlayerResultAgainstExpected, Equal, 1},    // JustBelowPar
        {PlayerResultAgainstExpected, AtLeast, 2},  // BelowPar
        {PlayerResultAgainstExpected, AtLeast, 4},  // FarBelowPar
        {PoleMargin, Greater, -0.1f},               // TightPole
        {PoleMargin, AtMost, -0.5f},                // BigPole
        {LeaderAge, AtMost, 21},                    // YoungLeader
        {LeaderAge, AtLeast, 33},                   // OldLeader
        {RivalResult, Equal, 1},                    // RivalFirst
        {RivalResult, AtMost, 3},                   // RivalTopThree
        {RivalResult, AtLeast, 2},                  // RivalNotFirst
        {RivalResult, AtLeast, 7},                  // RivalBelowSixth
        {RivalResult, AtMost, 12},                  // RivalTopTwelve
        {RivalResult, AtLeast, 15},                 // RivalAtTheBack
        {RivalResult, Equal, 20},                   // RivalLast
        {RivalExpectedPosition, AtMost, 4},         // RivalIsAStar
        {RivalExpectedPosition, AtLeast, 12},       // RivalIsAnOutsider
        {RivalResultAgainstExpected, AtMost, -4},   // RivalAbovePar
        {RivalResultAgainstExpected, Equal, 0},     // RivalOnPar
        {RivalResultAgainstExpected, AtLeast, 5},   // RivalBelowPar
        {SubjectTeamBestPosition, Equal, 1},        // SendersTeamFirst
        {SubjectTeamBestPosition, AtMost, 3},       // SendersTeamTopThree
        {SubjectTeamBestPosition, AtLeast, 13},     // SendersTeamAtTheBack
        {PlayerExpectedTeamRank, AtLeast, 5},       // Underdog
    };
    // Stops the build when the number of rows and the last enumerator disagree, as after adding a
    // row without its enumerator. It compares only the count, so two rows that change places still
    // compile and would swap their meanings; move a row and its enumerator together. A condition
    // added at the end has to take Underdog's place here.
    static_assert(std::size(kRows) == GetConditionRow(TweetCondition::Underdog) + 1);
    // The array is static, so the span stays good after the return, and every call gives the same
    // rows.
    return kRows;
}

}  // namespace undercut
