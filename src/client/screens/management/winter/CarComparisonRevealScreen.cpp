/*
 * Unveils the new car in three stages, each a coroutine that counts its figures out over time.
 * SetupStage shows the stage's panel, locks the HUD buttons and starts the coroutine, which
 * unlocks them as its last step. ReturnFalseHook moves from values to chassis to ranking, and from
 * there reports the car and lets the game state continue. The figures come from the mid-season
 * review and the championship's rankings, and the review's results are cleared only at the end.
 */
#include "client/screens/management/winter/CarComparisonRevealScreen.h"

#include "base/Lists.h"
#include "client/audio/AudioManager.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/images/CategoryIcon.h"
#include "model/car/IntArray3.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipTeamTracker.h"

namespace undercut {

namespace {

constexpr float kCountDelaySeconds = 1.5f;
constexpr float kRankDelaySeconds = 0.25f;
constexpr float kShortCountSeconds = 2;
constexpr float kLongCountSeconds = 4;
constexpr float kAwardIntervalSeconds = 0.6f;

/// Eases from one number to another, showing each on the way.
Coroutine CountTo(float from, float to, float delay, float seconds, std::function<void(float)> show) {
    // The coroutine takes its callback by value, so its frame still holds the function after the
    // caller's temporary is gone.
    AnimatedValue value;
    value.Reset(false, EaseType::QuadOut, from, to, delay, seconds);
    while (value.IsAnimating()) {
        value.Update();
        show(value.GetValue());
        co_await NextFrame();
    }
}

// The number is a percentage of what the series allows, while the bar is also scaled by tierMark.
// A share of 0.9 with a mark of two thirds ends at 90 in the text and at 0.6 of the bar.
Coroutine CountRating(Ref<RevealRow> row, float share, float tierMark, float seconds) {
    return CountTo(0, share, kCountDelaySeconds, seconds, [row, tierMark](float shown) {
        row->bar->SetFill(shown * tierMark);
        GameUtility::SetNumberTextWithSuffix(row->valueText, Math::RoundToInt(shown * 100));
    });
}

// The bar is measured against the greatest possible gain, the same divisor as the expected mark in
// RevealValues, so the two can be compared by eye.
Coroutine CountLevels(Ref<RevealRow> row, int levels) {
    return CountTo(0, static_cast<float>(levels), kCountDelaySeconds, kLongCountSeconds, [row](float shown) {
        row->bar->SetFill(shown / MidSeasonReview::kGreatestPartGain);
        GameUtility::SetSignedIntText(row->valueText, Math::RoundToInt(shown));
    });
}

// Counts from last place up to the rank. With 10 teams and rank 3 the fill goes from 1 - 9/10 =
// 0.1 to 1 - 2/10 = 0.8, and rank 1 fills it completely. The count is a divisor, so it must not be
// zero.
Coroutine CountRank(Ref<Image> fill, Ref<Label> text, int rank, int count) {
    const auto last = static_cast<float>(count);
    return CountTo(last, static_cast<float>(rank), kRankDelaySeconds, kLongCountSeconds, [=](float shown) {
        fill->SetFill(1 - (shown - 1) / last);
        GameUtility::SetOrdinalText(Math::RoundToInt(shown), text);
    });
}

/// Once a figure has been counted out: a rise for one that reached what the team expected, a fall for one short of it.
void PlayVerdict(float figure, float expected) {
    AudioManager& audio = AudioManager::get_Instance();
    (figure >= expected ? audio.listCueA : audio.listCueB)->PlayRandom();
}

void ShowRank(RatingGauge& gauge, int rank, int count) {
    gauge.SetValue(true, false, true, true, static_cast<float>(rank), static_cast<float>(count));
}

}  // namespace

REGISTER_BEHAVIOUR(RevealRow);
REGISTER_BEHAVIOUR(CarComparisonRevealScreen);

void RevealRow::Wire(Fields& fields) {
    WIRE(fields, bar, valueText, outOfReachBand);
    // The series notes are optional, as just the two rating rows are asked to show them.
    WIRE_OPTIONAL(fields, lowestSeriesObjects, middleSeriesObjects);
}

void RevealRow::ShowLimit(float limit) {
    SetProperty("limit", limit);
    outOfReachBand->SetColour(UiPalette::OutOfReach);
}

void RevealRow::ShowSeriesNotes(int tier) {
    constexpr int kMiddleTier = 1;
    GameUtility::SetActiveAll(lowestSeriesObjects, tier == kLowestTier);
    GameUtility::SetActiveAll(middleSeriesObjects, tier == kMiddleTier);
}

void CarComparisonRevealScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, teamImage, teamTint, teamText, panels, tyreRow, fuelRow, pointsRow, driverPortraits, driverNames,
         awardIcons, noAwardObjects, rankFill, rankText, driverRankGauge, teamRankGauge);
}

void CarComparisonRevealScreen::Show() {
    ScreenBase::Show();
    SetBottomBarMode(BottomBarMode::Ceremony);
    SetHudExtrasVisible(false);
    Team& team = Game::PlayerTeam();
    teamImage->SetTeam(team);
    teamTint->SetColour(team.colours[TeamColourSlot::Interface]);
    teamText->SetLiteralText(team.name);
    SetupStage(Stage::Values);
}

// Steps to the next stage, or leaves the screen from the last one. It returns true in either case.
bool CarComparisonRevealScreen::ReturnFalseHook() {
    if (stage == Stage::Ranking) {
        Game::Current().midSeasonReview->ReportNewCar();
        // The rest waits in the callback: the results are cleared first, and then the game state
        // moves on.
        Game::Current().tweetFeed->PostFromRandomPerson(FeedCategory::NewCarRevealed, [] {
            Game::Current().midSeasonReview->ClearRevealResults();
            GameStateManager::Current().ContinueCurrentState();
        });
    } else {
        SetupStage(stage == Stage::Values ? Stage::Chassis : Stage::Ranking);
    }
    return true;
}

void CarComparisonRevealScreen::SetupStage(Stage next) {
    stage = next;
    // The panels are matched to the stages by position, so their wired order must follow the Stage
    // enum.
    for (int i = 0; i < Count(panels); ++i) At(panels, i)->SetActive(i == ToInt(stage));
    SetHudButtonsInteractable(false);
    StartCoroutine(stage == Stage::Values    ? RevealValues()
                   : stage == Stage::Chassis ? RevealChassis()
                                             : RevealRanking());
}

Coroutine CarComparisonRevealScreen::RevealValues() {
    // A copy of the results, since this coroutine runs over many frames.
    const DevelopmentResult result = Game::Current().midSeasonReview->revealValues;
    // The rows are counted one after another, so all three are blanked first; otherwise the later
    // ones would show old figures while they wait.
    for (RevealRow* row : {tyreRow.Get(), fuelRow.Get(), pointsRow.Get()}) {
        row->bar->SetFill(0);
        row->valueText->SetText("");
        row->SetProperty("expected", 0);
    }
    co_await RevealRating(tyreRow, result.expectedTyreRating, result.tyreRating);
    co_await RevealRating(fuelRow, result.expectedFuelRating, result.fuelRating);
    pointsRow->SetProperty("expected",
                           static_cast<float>(result.expectedPartGain) / MidSeasonReview::kGreatestPartGain);
    co_await CountLevels(pointsRow, result.partGain);
    // Awaiting the count before this keeps the verdict's sound from giving the result away early.
    PlayVerdict(static_cast<float>(result.partGain), static_cast<float>(result.expectedPartGain));
    SetHudButtonsInteractable(true);
}

Coroutine CarComparisonRevealScreen::RevealRating(Ref<RevealRow> row, float expected, float rating) {
    constexpr float kRatingOfALongCount = 2;
    // The whole bar is the top series' limit; each series below may use a third less of it.
    const Championship& championship = Game::PlayerChampionship();
    // The top series has tier 0 and a mark of 1. With three series, tier 1 gives 1 - 1/3, two
    // thirds of the bar, and tier 2 gives one third.
    const float tierMark = 1 - static_cast<float>(championship.tier) / (kLowestTier + 1);
    const float scale = championship.GetCarScale();
    row->ShowLimit(tierMark);
    row->ShowSeriesNotes(championship.tier);
    // Scaled just as the bar is, or the mark and the bar could not be compared. With a scale of 4
    // and a mark of two thirds, an expected rating of 3 stands at 3/4 * 2/3 = 0.5.
    row->SetProperty("expected", expected / scale * tierMark);
    // The raw rating picks the length: below 2 it is counted in 2 seconds, from 2 upwards in 4.
    co_await CountRating(row, rating / scale, tierMark,
                         rating < kRatingOfALongCount ? kShortCountSeconds : kLongCountSeconds);
    PlayVerdict(rating, expected);
}

Coroutine CarComparisonRevealScreen::RevealChassis() {
    // Tallies by seat of the awards shown so far, starting from zero; they drive both the icons
    // and the closing no-award notice.
    std::array<IntArray3, 2> revealed{};
    for (int seat = 0; seat < Team::kDriverCount; ++seat) {
        Driver& driver = Game::PlayerTeam().GetSeatedDriver(seat);
        At(driverPortraits, seat)->SetPerson(driver);
        At(driverNames, seat)->SetLiteralText(driver.name);
        // Empties the icons and hides the notice, so nothing from an earlier reveal shows before
        // the first award.
        At(awardIcons, seat)->Populate({});
        At(noAwardObjects, seat)->SetActive(false);
    }
    // The loop pauses between awards, so it walks its own copy of the list.
    const std::vector<ChassisAward> awards = Game::Current().midSeasonReview->chassisAwards;
    for (const ChassisAward& award : awards) {
        co_await WaitSeconds(kAwardIntervalSeconds);
        // The tally grows by one and the seat's whole row is drawn again from it. Two awards for
        // the same stat therefore leave a 2 in that stat.
        At(revealed, award.seat).Increment(ToInt(award.stat));
        At(awardIcons, award.seat)->Populate(At(revealed, award.seat));
        AudioManager::get_Instance().partSlotCue->PlayRandom();
    }
    co_await WaitSeconds(kAwardIntervalSeconds);
    // Seats without an award can be told apart only after the last one is out: their tally still
    // equals the empty one.
    for (int seat = 0; seat < Team::kDriverCount; ++seat)
        At(noAwardObjects, seat)->SetActive(At(revealed, seat) == IntArray3{});
    SetHudButtonsInteractable(true);
}

Coroutine CarComparisonRevealScreen::RevealRanking() {
    const Team& team = Game::PlayerTeam();
    const SubsystemRunner& rankings = *team.championship->runner;
    const int teamCount = rankings.cars->GetTeamCount();
    // Both gauges are set at once; the car's own rank is the one that is counted out.
    ShowRank(*driverRankGauge, rankings.drivers->GetTeamRank(&team), teamCount);
    ShowRank(*teamRankGauge, rankings.teamTracker->IndexOfTeam(team), teamCount);
    // An empty field skips the count, which would divide by zero, and still reaches the line that
    // unlocks the buttons.
    if (teamCount > 0) co_await CountRank(rankFill, rankText, rankings.cars->GetTeamRank(team), teamCount);
    SetHudButtonsInteractable(true);
}

}  // namespace undercut
