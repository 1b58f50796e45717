/*
 * Fills a page with the player's level, time played and a grid of career figures, all read from
 * the current game and the app's progression. Show writes everything once; after that Update moves
 * the game clock on and rewrites the play time alone. The member shownPlayTime links the two: it
 * holds the time last written and lets RefreshPlayTime skip calls that fall within the same
 * second. Texts that carry a number take it from the static TextArgs::number, so each is set
 * straight after its number.
 */
#include "client/screens/management/records/PlayerStatsScreen.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/services/GameServices.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/season/standings/CareerHistory.h"
#include "model/text/TextArgs.h"
#include "text/NumberFormatting.h"

namespace undercut {

namespace {

// The two views are given string literals, which outlive any list; a name built at run time would
// dangle here. The value is made on the spot, so it owns its text.
struct CareerFigure {
    std::string_view name;  // Its text key is "Stats." and this.
    std::string_view icon;
    std::string value;
};

// The order of the rows is the order of the tiles, as ShowFigures pairs the two by index.
std::vector<CareerFigure> GetCareerFigures() {
    const Game& game = Game::Current();
    const CareerHistory& career = *game.player->careerHistory;
    const ChampionshipComparison& record = game.player->seasonRecord;
    using std::to_string;
    return {
        {"Seasons", "calendar_month", to_string(game.player->CountCompletedSeasons())},
        {"Titles0", "emoji_events", to_string(career.GetTitlesInTier(0))},
        {"Titles1", "emoji_events", to_string(career.GetTitlesInTier(1))},
        {"Titles2", "emoji_events", to_string(career.GetTitlesInTier(2))},
        {"Wins", "sports_score", to_string(career.GetTotalWins())},
        {"Podiums", "leaderboard", to_string(career.GetTotalPodiums())},
        {"Poles", "looks_one", to_string(record.poles)},
        {"FrontRows", "filter_2", to_string(record.frontRowLockouts)},
        {"FastestLaps", "timer", to_string(record.fastestLaps)},
        {"Laps", "loop", to_string(record.lapsCompleted)},
        {"Retirements", "car_crash", to_string(record.retirements)},
        {"Investigations", "gavel", to_string(record.raceControlRecords)},
        {"DriverAwards", "military_tech", to_string(record.bestDriverAwards)},
        {"TeamAwards", "workspace_premium", to_string(record.bestTeamAwards)},
        {"Hired", "person_add", to_string(record.GetPeopleHired())},
        {"PartsBought", "shopping_cart", to_string(record.partsBought)},
        {"PartsDesigned", "architecture", to_string(record.partRecords.GetRecordCount())},
        {"Upgrades", "factory", to_string(game.upgrades->CountCompleted())},
        {"SponsorIncome", "handshake", GameUtility::FormatCurrencyLong(record.sponsorIncome)},
    };
}

// One band of play time, with its upper bound left out. The rows must rise, because the first
// bound above the hours wins.
struct PlayTimeCategory {
    double belowHours;
    int category;
};

// "Enthusiast" (2) is given to no one, and a long career comes back round to "Regular".
constexpr PlayTimeCategory kPlayTimeCategories[] = {
    {2, 0}, {5, 1}, {10, 3}, {30, 4}, {100, 5},
};
// Taken from 100 hours up, where no row matches.
constexpr int kLongPlayCategory = 1;

}  // namespace

REGISTER_BEHAVIOUR(PlayerStatsScreen);

void PlayerStatsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, portrait, nameText, levelText, levelProgressText, playTimeText, playerTypeText, levelBar, levelTint,
         recordsButton, figures);
    recordsButton->OnClick(*this, [] { App::get_Instance().gameServices->ShowLeaderboards(); });
}

void PlayerStatsScreen::Show() {
    ScreenBase::Show();
    PlayerProfile& player = *Game::Current().player;
    portrait->SetPerson(player);
    nameText->SetLiteralText(player.name);
    ShowLevel();
    Game::Current().clock->UpdatePlayTime(true);
    // Minus one millisecond floors to second -1, which no real play time gives, so the labels are
    // written even if the clock stands where it did when last shown.
    shownPlayTime = std::chrono::milliseconds(-1);
    RefreshPlayTime();
    ShowFigures();
}

// A bound belongs to the next band: 1.9 hours gives 0, exactly 2 gives 1, 5 gives 3, and 100 falls
// through to 1.
int PlayerStatsScreen::GetPlayTimeCategory(double hours) {
    for (const PlayTimeCategory& row : kPlayTimeCategories) {
        if (hours < row.belowHours) return row.category;
    }
    return kLongPlayCategory;
}

void PlayerStatsScreen::Update() {
    // Both calls below go through Game::Current(), so they wait for a game to exist.
    if (!isShown || !Game::HasGame()) return;
    Game::Current().clock->UpdatePlayTime(false);
    RefreshPlayTime();
}

void PlayerStatsScreen::Hide() {
    ScreenBase::Hide();
    // The screen can be hidden after its game has gone, and then there is no clock to update.
    if (Game::HasGame()) Game::Current().clock->UpdatePlayTime(true);
}

void PlayerStatsScreen::ShowLevel() {
    const PlayerProgression& progression = *App::get_Instance().playerProgression;
    const Color colour =
        At(UiPalette::LevelBadgeColoursLight, PlayerProgression::GetBadgeColourIndex(progression.GetLevel()));
    // RefreshPlayTime writes the same static, so the level must be put in just before its text.
    TextArgs::number = progression.GetLevel();
    LocalisedText::SetText("Stats.Level", levelText);
    levelProgressText->SetText(progression.FormatCurrentProgress());
    levelBar->SetFill(progression.GetCurrentFraction());
    levelBar->SetColour(colour);
    levelTint->SetColour(colour);
}

void PlayerStatsScreen::RefreshPlayTime() {
    using std::chrono::seconds;
    const std::chrono::milliseconds playTime = Game::Current().clock->GetPlayTime();
    // 61,000 ms and 61,999 ms both floor to 61 and count as unchanged; 62,000 ms is written. A
    // cast that truncates towards zero would turn the -1 ms marker into 0 and skip the first
    // second of a new career.
    if (std::chrono::floor<seconds>(playTime) == std::chrono::floor<seconds>(shownPlayTime)) return;
    shownPlayTime = playTime;
    const TimeSpan played{playTime.count()};
    // Exactly one hour still shows as 60 minutes. Above that the rounded hours are shown, so 100
    // minutes reads as 2 hours.
    const bool inHours = played.TotalHours() > 1;
    TextArgs::number = Math::RoundToInt(static_cast<float>(inHours ? played.TotalHours() : played.TotalMinutes()));
    LocalisedText::SetText(inHours ? "Stats.Hours" : "Stats.Minutes", playTimeText);
    // The kind of player goes by the unrounded hours: 1.8 hours reads as 2 but is still in the
    // band below 2.
    LocalisedText::SetText(fmt::format("Stats.Type.{}", GetPlayTimeCategory(played.TotalHours())), playerTypeText);
}

void PlayerStatsScreen::ShowFigures() {
    const std::vector<CareerFigure> list = GetCareerFigures();
    for (int i = 0; i < Count(list); ++i) {
        // Tiles are reused from one showing to the next. The list has the same length each time,
        // so none is left over with an old figure.
        GameObject& tile = figures->GetOrAddItem(i);
        tile.SetProperty("captionKey", fmt::format("Stats.{}", At(list, i).name));
        tile.SetProperty("glyph", At(list, i).icon);
        tile.SetProperty("figure", At(list, i).value);
    }
}

}  // namespace undercut
