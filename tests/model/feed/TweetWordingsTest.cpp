/*
 * Pins down the table that GetTweetWordings returns, by walking its rows in five separate ways.
 * The first three tests fix its shape with exact totals: the runs of categories, the senders, and
 * the number of conditions on a wording. The last two check each row's content, namely which
 * conditions its category may name and whether its text exists in every language. The three sets
 * of totals each add up to 913 rows, so a wording that is added or removed changes a figure in all
 * three.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "base/Lists.h"
#include "model/feed/TweetWordings.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// Each category's wordings are written out together, and a saved game remembers them by position, so a lost or
// misplaced row shows here before it shifts every wording after it.
TEST(TweetWordingsTest, EveryCategoryHasItsWordingsTogetherInTheirOrder) {
    using enum FeedCategory;
    // clang-format off
    const std::vector<std::pair<FeedCategory, int>> expected = {
        {CareerStarted, 4},
        {DesignStarted, 10},
        {DesignFinished, 10},
        {RivalUpgrade, 10},
        {DesignedPartFitted, 5},
        {PartsSwapped, 10},
        {PartWornOut, 1},
        {BoughtPartFitted, 5},
        {DriverSigned, 9},
        {DriverReleased, 8},
        {DriverRenewed, 5},
        {TalksFailed, 5},
        {TalksAbandoned, 14},
        {ContractEnding, 5},
        {ContractEnded, 5},
        {DriverRetired, 5},
        {OffSeasonOpened, 2},
        {RumourJoining, 5},
        {TransferWindowOpened, 7},
        {RumourLeaving, 1},
        {RumourDenied, 6},
        {DriverMoved, 5},
        {StaffHired, 5},
        {StaffDismissed, 6},
        {StaffContractEnding, 5},
        {StaffContractEnded, 5},
        {StaffDeclining, 1},
        {StaffRetired, 6},
        {UpgradeStarted, 5},
        {UpgradeCompleted, 5},
        {UpgradeDelayed, 1},
        {ProspectsScouted, 5},
        {ProspectReleased, 5},
        {ProspectSigned, 5},
        {ProspectDeclined, 1},
        {NoProspectSigned, 5},
        {ProspectImproved, 20},
        {ProspectSteady, 5},
        {ProspectSlumped, 6},
        {ProspectMarketable, 5},
        {ProspectDedicated, 5},
        {ProspectInDemand, 5},
        {ProspectExams, 2},
        {SponsorSigned, 10},
        {SponsorEnded, 10},
        {SeasonEnded, 5},
        {TeamPromoted, 4},
        {MidSeasonReached, 4},
        {InvestmentRaised, 5},
        {InvestmentCut, 4},
        {Preseason, 1},
        {NewCarRevealed, 1},
        {TestingBegun, 5},
        {LiveryRevealed, 1},
        {TeammateRivalry, 5},
        {RivalCarRevealed, 5},
        {PartLevelsRebased, 1},
        {WeekendPreview, 167},
        {SessionReview, 140},
        {FanChatter, 60},
        {StaffPlanApproved, 6},
        {StaffPlanRefused, 5},
        {GoodFuelKept, 1},
        {DiscountFuelTaken, 1},
        {DriverPleased, 5},
        {DriverDisappointed, 5},
        {SimulatorCamp, 1},
        {PledgeHonoured, 1},
        {PledgeWithdrawn, 1},
        {NewCoach, 1},
        {DriverMentored, 1},
        {PublicityDropped, 1},
        {DocumentaryFunded, 1},
        {DocumentaryRefused, 1},
        {InsultIgnored, 1},
        {InsultFinePaid, 1},
        {InsultRepeated, 1},
        {MoonlighterSacked, 1},
        {MoonlighterFined, 1},
        {MoonlighterApologised, 1},
        {DriverLookedAfter, 1},
        {DriverFeatured, 1},
        {DriverCoachedForADay, 1},
        {NightclubOpened, 1},
        {NightclubDeclined, 1},
        {ChatShowAttended, 1},
        {ChatShowSkipped, 1},
        {FilmRoleTaken, 1},
        {FilmRoleRefused, 1},
        {AuctionWon, 1},
        {AuctionSkipped, 1},
        {WristUpdate, 1},
        {StaffPleased, 3},
        {StaffDisappointed, 3},
        {StaffAcknowledged, 3},
        {StaffPoached, 1},
        {StaffStayed, 1},
        {BetweenRaces, 15},
        {ConfidentGained, 5},
        {RattledGained, 5},
        {HatesCarGained, 5},
        {WantsRaiseGained, 5},
        {OutclassedGained, 5},
        {BackmarkerGained, 5},
        {WantsUpgradeGained, 5},
        {WantsTeammateGained, 5},
        {RetiringGained, 5},
        {ChampionGained, 5},
        {OnARollGained, 5},
        {WinningStreakGained, 5},
        {MediaDarlingGained, 5},
        {BadPressGained, 5},
        {ConfidentLost, 5},
        {RattledLost, 5},
        {HatesCarLost, 5},
        {WantsRaiseLost, 5},
        {OutclassedLost, 5},
        {BackmarkerLost, 5},
        {WantsUpgradeLost, 5},
        {WantsTeammateLost, 5},
        {ChampionLost, 5},
        {OnARollLost, 5},
        {WinningStreakLost, 5},
        {MediaDarlingLost, 5},
        {BadPressLost, 5},
        {RookieLost, 5},
        {OnARollHeld, 5},
        {DebtFirstWarning, 5},
        {DebtFurtherWarning, 5},
        {DebtCleared, 5},
        {DebtCountdownOver, 5},
    };
    // clang-format on
    std::vector<std::pair<FeedCategory, int>> actual;
    // Folds the table into runs of equal categories. Four CareerStarted rows followed by the first
    // DesignStarted row give {CareerStarted, 4}, {DesignStarted, 1}. A category whose rows are
    // split by another one makes two runs, and so shows up as a wrong order and not only as a
    // wrong count.
    for (const TweetWording& row : GetTweetWordings()) {
        // The test for an empty list has to come first, because back() on an empty vector is
        // undefined.
        if (actual.empty() || actual.back().first != row.category) actual.emplace_back(row.category, 0);
        ++actual.back().second;
    }
    // Only the shared length is compared here, so neither list is read past its end when a run is
    // missing or extra. The sizes are compared after the loop.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        const auto [category, count] = expected[i];
        // A wrong category ends the test, since every later run would be out of step and fail too.
        // A wrong count below only records a failure, so one run of the test can list several of
        // them.
        ASSERT_EQ(ToInt(actual[i].first), ToInt(category))
            << "category " << i << " should be 0x" << std::hex << ToInt(category);
        EXPECT_EQ(actual[i].second, count) << "0x" << std::hex << ToInt(category);
    }
    // Catches what the loop cannot see: a run missing from the end of the table, or one added
    // after the last expected category.
    EXPECT_EQ(actual.size(), expected.size());
}

TEST(TweetWordingsTest, EveryKindOfSenderHasItsShareOfTheWordings) {
    using enum SubjectKind;
    // A new wording raises the figure of its sender here, as well as that of its category above
    // and of its number of conditions below.
    const std::map<SubjectKind, int> expected = {
        {None, 0},         {PlayerDriver, 68}, {Prospect, 19},         {Driver, 38},
        {RivalDriver, 28}, {PlayerDriverB, 4}, {PlayerDriverC, 5},     {Staff, 65},
        {Broadcaster, 11}, {FeedAuthor, 414},  {Headquarters, 8},      {Sponsor, 10},
        {RivalDriverB, 2}, {Fan, 174},         {GoverningBody, 5},     {Radio, 0},
        {Newspaper, 0},    {LeadingDriver, 0}, {FourthPlaceDriver, 1}, {FifthPlaceDriver, 1},
        {TraitDriver, 60},
    };
    std::map<SubjectKind, int> actual;
    // Indexing the map creates a count of 0 for a kind that is not yet there. The same happens in
    // the comparison below, which is how a kind without wordings, such as Radio, matches its
    // expected 0.
    for (const TweetWording& row : GetTweetWordings()) ++actual[row.senderKind];
    for (const auto& [kind, count] : expected) EXPECT_EQ(actual[kind], count) << "kind " << ToInt(kind);
}

// The best pick prefers the wording with the most conditions, so how many each carries decides what the feed says.
TEST(TweetWordingsTest, TheConditionsAreSharedOutAsTheSelectionExpects) {
    // Keyed by the number of different conditions on a wording. A wording without conditions is
    // counted under 0.
    std::map<int, int> wordingsByConditionCount;
    std::set<int> rowsUsed;
    for (const TweetWording& row : GetTweetWordings()) {
        // A set keeps a repeated condition once, which is what lets the comparison below find it.
        // Conditions A, A and None leave one row in the set, against 3 - 1 = 2 named, and the test
        // fails.
        std::set<int> rows;
        for (const TweetCondition condition : row.conditions) {
            if (condition != TweetCondition::None) rows.insert(GetConditionRow(condition));
        }
        EXPECT_EQ(Count(rows), Count(row.conditions) - std::ranges::count(row.conditions, TweetCondition::None))
            << row.textKey << " names a condition twice";
        // Counts the different conditions, so a repeat cannot move a wording to a higher number.
        ++wordingsByConditionCount[Count(rows)];
        rowsUsed.insert(rows.begin(), rows.end());
    }
    EXPECT_EQ(wordingsByConditionCount, (std::map<int, int>{{0, 551}, {1, 222}, {2, 93}, {3, 32}, {4, 12}, {5, 3}}));
    // The set holds each used row once, so its size can only equal that of the condition table if
    // no row is left out.
    EXPECT_EQ(Count(rowsUsed), Count(GetTweetConditions())) << "every condition is used by some wording";
}

TEST(TweetWordingsTest, EachCategoryAsksOnlyItsOwnKindOfCondition) {
    using enum FeedCategory;
    // Both ends are included: ContractEnding, with {6, 6}, may name row 6 alone.
    struct Rows {
        int first, last;
    };
    // The ranges are positions, so a condition put in the middle of the condition table moves the
    // bounds of every range behind it. Ranges may overlap: WeekendPreview and SessionReview share
    // rows 30 to 62, and ProspectSlumped may use all that ProspectImproved does and rows 12 and 13
    // besides.
    const std::map<FeedCategory, Rows> expected = {
        {PartsSwapped, {0, 1}},     {TalksAbandoned, {2, 5}},    {ContractEnding, {6, 6}},
        {DriverRetired, {7, 7}},    {ProspectImproved, {8, 11}}, {ProspectSlumped, {8, 13}},
        {WeekendPreview, {14, 62}}, {SessionReview, {30, 101}},  {FanChatter, {68, 102}},
    };
    for (const TweetWording& row : GetTweetWordings()) {
        for (const TweetCondition condition : row.conditions) {
            if (condition == TweetCondition::None) continue;
            const auto rows = expected.find(row.category);
            // A category that is not in the map may have no conditions at all. The assertion has
            // to end the test here, because the next check reads through the iterator.
            ASSERT_NE(rows, expected.end()) << row.textKey << " should have no conditions";
            EXPECT_THAT(GetConditionRow(condition),
                        testing::AllOf(testing::Ge(rows->second.first), testing::Le(rows->second.last)))
                << row.textKey;
        }
    }
}

TEST(TweetWordingsTest, EveryWordingHasItsTextInEveryLanguage) {
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const TweetWording& row : GetTweetWordings()) {
            // The key is looked up before its text, so a missing key fails without its text being
            // asked for. Failures do not end the loop, so every gap in every language is listed
            // and the language is still set back below.
            EXPECT_TRUE(Localisation::HasKey(row.textKey) && !Localisation::GetRawText(row.textKey).empty())
                << GetLanguageName(language) << ": " << row.textKey;
        }
    }
    // The chosen language outlasts the loop, so it is put back to English for whatever runs next.
    Localisation::SetLanguage(Language::English);
}

}  // namespace
}  // namespace undercut
