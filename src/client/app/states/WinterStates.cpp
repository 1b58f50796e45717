/*
 * Takes a career through the winter, from the simulated end of one season to the start of the
 * next. SeasonEndState covers titles, prize money, awards and promotion, then saves and hands
 * over; OffSeasonState covers young drivers, the driver market, the new car and testing. Both hold
 * a saved step that selects the screen and the December date, and Continue moves from one step to
 * the next. Most moves go through ShowProgress, which sets the step, advances the clock and runs a
 * callback on arrival. The market steps also wait for the news feed to close.
 */
#include "client/app/states/WinterStates.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/hub/TeamOverviewScreen.h"
#include "client/screens/management/winter/ProgressPopup.h"
#include "client/screens/shell/IntroVideoScreen.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/standings/SeasonAwards.h"
#include "model/text/TextArgs.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(SeasonEndState);
UNDERCUT_SAVED_TYPE(OffSeasonState);

StateScreen WinterState::GetScreen(bool) {
    return {GetStepScreen()};
}

// Maps the current step to a screen, for a load as well as for normal play. Some answers depend on
// the game: a drivers' title is shown ahead of the team's, and the prospects' screen gives way to
// the hub once no decision is waiting. Steps without a screen of their own fall through to the
// hub.
std::string_view WinterState::GetStepScreen() const {
    switch (step) {
        case WinterStep::Review: return Screens::kSeasonHistory;
        case WinterStep::Titles: return PlayerTitles::Find().drivers ? Screens::kChampionDriver : Screens::kTeamIntro;
        case WinterStep::PrizeMoney: return Screens::kPrizeMoney;
        case WinterStep::Awards: return Screens::kChampionshipComparison;
        case WinterStep::Promotion: return Screens::kNewGame;
        case WinterStep::Prospects:
            return Game::Current().youngDrivers->AwaitsDecision() ? Screens::kYoungDriverDetail : Screens::kHome;
        case WinterStep::Development: return Screens::kInvestment;
        case WinterStep::CarReveal: return Screens::kCarComparisonReveal;
        case WinterStep::Testing: return Screens::kSessionResults;
        default: return Screens::kHome;
    }
}

void WinterState::ShowStepScreen() const {
    UiManager::get_Instance().ShowScreen(GetStepScreen());
    UiManager::get_Instance().ClearHistory();  // Going back would put an earlier screen before a later step.
}

// Returns the later of the step's listed day and the year's first Sunday in December. When 1
// December is a Monday, that Sunday is the 7th, so a step listed as day 1 gives the 7th, while one
// listed as day 10 keeps the 10th. The first Sunday is never later than the 7th, so it can only
// move the days listed as 1.
DateTime WinterState::GetStepDate(WinterStep step, int year) {
    // The days of December by step, after the season's end in the first week. Each is later than the one before.
    constexpr std::array kDays = {1, 1, 1, 1, 1, 1, 10, 12, 15, 18, 21, 24, 28, 28};
    // The table is indexed by the step's number, so a step added to the enum needs a day here too,
    // in the same position.
    static_assert(kDays.size() == static_cast<std::size_t>(WinterStep::NewSeason) + 1);
    DateTime seasonOver(year, 12, 1);
    while (seasonOver.GetDayOfWeek() != DayOfWeek::Sunday) seasonOver = seasonOver.AddDays(1);
    const DateTime date(year, 12, At(kDays, static_cast<int>(step)));
    return std::max(date, seasonOver);
}

// Moves to a step and then runs onArrived, or shows the step's screen if none is given. The step
// is stored before the popup opens, so a caller passing its own step as the start hands over the
// old value, because from is a copy.
void WinterState::ShowProgress(WinterStep from, WinterStep to, std::function<void()> onArrived) {
    step = to;
    // Quietly, since no weekly turn runs in the winter; a step that was reached before a load does not move it again.
    GameClock& clock = *Game::Current().clock;
    const DateTime date = GetStepDate(to, clock.GetYear());
    // The clock only ever moves forward. From 7 December to a step on the 10th it advances 3 days;
    // for a step on the same or an earlier date it stays put.
    if (date > clock.GetDate()) clock.AdvanceDays((date - clock.GetDate()).Days(), true);
    if (!onArrived) onArrived = [this] { ShowStepScreen(); };
    PopupLayer::GetPopup<ProgressPopup>().Show(from, to, std::move(onArrived));
}

void WinterState::Serialise(Archive& archive) {
    GameState::Serialise(archive);
    archive.Enum("step", step, WinterStep::NewSeason);
}

StateScreen SeasonEndState::GetScreen(bool resume) {
    // A fresh entry begins on the hub, since OnEnter still has the season to simulate and a post
    // to show before the review.
    if (!resume) return {Screens::kHome};
    // Titles can take two screens within one step, so the flag tells a load that the team's screen
    // had already been reached.
    return {step == WinterStep::Titles && teamTitleShown ? Screens::kTeamIntro : GetStepScreen()};
}

void SeasonEndState::OnEnter(bool restart) {
    GameState::OnEnter(restart);
    // On a load the season has already been simulated and the payment flags come from the file.
    // Going on would simulate again and clear prizePaid, so the prize could be paid twice.
    if (restart) return;
    step = WinterStep::SeasonOver;
    prizePaid = false;
    teamTitleShown = false;
    titleWon.reset();
    Game& game = Game::Current();
    ChampionshipSimulation::SimulateRestOfSeason();
    JumpToDecember();
    game.player->wasPromoted = false;
    game.tutorial->OnSeasonEnd();  // Before the new season begins, so that the ending year's steps complete.
    game.ProcessNewSeason();
    // The feed's callback makes the first call to Continue, which takes SeasonOver on to the
    // review.
    game.tweetFeed->Post(FeedCategory::SeasonEnded, {}, [this] { Continue(); });
}

void SeasonEndState::Continue() {
    switch (step) {
        case WinterStep::SeasonOver: return ShowProgress(step, WinterStep::Review);
        case WinterStep::Review: return ShowTitles();
        case WinterStep::Titles: return ShowPrizeMoney();
        case WinterStep::PrizeMoney: return ShowAwards();
        case WinterStep::Awards: return PayAwards();
        default: return Finish();
    }
}

void SeasonEndState::JumpToDecember() {
    GameClock& clock = *Game::Current().clock;
    clock.AdvanceTo(GetStepDate(WinterStep::SeasonOver, clock.GetYear()));
}

// Adds the titles to the career and remembers whether there were any. It is reached from the
// Review step and both branches leave that step, so the titles are added once. With no title the
// Titles step is passed over and the prize money comes next.
void SeasonEndState::ShowTitles() {
    const PlayerTitles titles = PlayerTitles::Find();
    titles.AddToCareer();
    titleWon = titles.Any();
    *titleWon ? ShowProgress(step, WinterStep::Titles) : ShowPrizeMoney();
}

// Sets the step directly, without the progress popup or a move of the clock.
void SeasonEndState::ShowPrizeMoney() {
    step = WinterStep::PrizeMoney;
    ShowStepScreen();
}

void SeasonEndState::ShowTeamTitle() {
    // Set before the screen is shown, so that a save made there resumes on it.
    teamTitleShown = true;
    UiManager::get_Instance().ShowScreen(Screens::kTeamIntro);
}

bool SeasonEndState::WonTitle() const {
    // Uses the answer that ShowTitles stored and works it out again only when none is stored.
    return titleWon ? *titleWon : PlayerTitles::Find().Any();
}

Money SeasonEndState::GetPrize() {
    return Game::PlayerChampionship().GetPositionPrize(Game::PlayerTeam().GetStandingPosition());
}

void SeasonEndState::PayPrize() {
    // Marks the prize as paid before making the payment, so a repeated call does nothing.
    if (std::exchange(prizePaid, true)) return;
    Game::Current().finance->ConfirmTransaction(
        {}, {}, {GetPrize(), FinanceCategory::Prizes, TransactionType::Income, Localisation::GetText("Prize.Title")},
        {.skipLimit = true, .ask = false});
}

void SeasonEndState::ShowAwards() {
    // Paid on leaving the prize screen rather than on reaching it, and before the popup moves the
    // step on.
    PayPrize();
    SeasonAwardsData::Of(Game::PlayerChampionship()).CountForPlayer();
    // The step is PrizeMoney by now, but the popup starts from the last step it showed: Titles if
    // a title was won, otherwise Review.
    ShowProgress(WonTitle() ? WinterStep::Titles : WinterStep::Review, WinterStep::Awards);
}

void SeasonEndState::PayAwards() {
    std::vector<Transaction> payments = SeasonAwardsData::Of(Game::PlayerChampionship()).GetPlayerPayments();
    // With nothing to pay there is no transaction to confirm, so the flow goes on directly instead
    // of waiting for its callback.
    if (payments.empty()) return AfterAwards();
    Game::Current().finance->ConfirmTransactionWithOption([this] { AfterAwards(); }, {}, std::move(payments),
                                                          {.colour = TransactionColour::Award,
                                                           .skipLimit = true,
                                                           .noCancel = true,
                                                           .title = Localisation::GetText("Awards.Title")});
}

void SeasonEndState::AfterAwards() {
    // Both branches lead to Finish: the Promotion step has no case of its own in Continue and
    // takes the default.
    PlayerTitles::Find().EarnPromotion() ? ShowProgress(step, WinterStep::Promotion) : Finish();
}

void SeasonEndState::Finish() {
    SaveThenGoTo(GetNextState(), true);
}

void SeasonEndState::Serialise(Archive& archive) {
    WinterState::Serialise(archive);
    archive("prizePaid", prizePaid);
    archive("teamTitleShown", teamTitleShown);
    archive("titleWon", titleWon);
}

// Returns null unless the off-season is the current state, so callers have to check the result.
OffSeasonState* OffSeasonState::FindCurrent() {
    return GameStateManager::CurrentId() == GameStateId::OffSeason
               ? &GameStateManager::Current().GetState<OffSeasonState>()
               : nullptr;
}

void OffSeasonState::OnEnter(bool restart) {
    Game& game = Game::Current();
    if (!restart) {
        hadProspects = game.youngDrivers->HasAny();
        // Without young drivers to decide on, the winter opens at the retirements and the
        // Prospects step is never entered.
        step = hadProspects ? WinterStep::Prospects : WinterStep::Retirements;
        hasOpened = false;
        game.driverMarket->BeginOffSeason();
        // A loaded game has its rankings built from the file, the staff ranking as it was saved; drawing the rivals'
        // staff again would move the team's place with every load.
        game.championships->RunSubsystems();
    }
    // Connected on a load as well, because the connection is not among the things Serialise
    // stores. OnExit undoes it.
    game.driverMarket->contractNewsRead.Connect(*this, &OffSeasonState::AfterDriverMarket);
    GameState::OnEnter(restart);
}

void OffSeasonState::OnExit(GameState&) {
    Game::Current().driverMarket->contractNewsRead.Disconnect(*this);
}

// Opens the first step once, as soon as the interface is idle. The flag is saved, so a game loaded
// later in the off-season does not run its opening step again.
void OffSeasonState::Update() {
    GameState::Update();
    if (hasOpened || !UiManager::get_Instance().IsIdle()) return;
    hasOpened = true;
    // The popup continues from the step at which the season's end stopped, which depends on
    // whether there was a promotion.
    const WinterStep from = GameStateManager::Current().GetState<SeasonEndState>().step;
    step == WinterStep::Prospects ? ShowProgress(from, step) : GoToMarketStep(from, step);
}

void OffSeasonState::Continue() {
    UiManager& ui = UiManager::get_Instance();
    // From another screen during the driver market, the first press only returns to the hub; the
    // step moves on with the next one.
    if (IsDriverMarketStep() && !ui.IsCurrent(Screens::kHome)) return ui.ShowScreen(Screens::kHome);
    switch (step) {
        case WinterStep::Prospects:
            // A player who has wandered off by the tabs is led back to the prospects, which would otherwise be lost.
            if (Game::Current().youngDrivers->AwaitsDecision() && !ui.IsCurrent(Screens::kYoungDriverDetail))
                return ShowStepScreen();
            return GoToMarketStep(step, WinterStep::Retirements);
        case WinterStep::Retirements: return GoToMarketStep(step, WinterStep::FirstMoves);
        case WinterStep::FirstMoves: return GoToMarketStep(step, WinterStep::LastMoves);
        case WinterStep::LastMoves: return AskAboutContracts();
        case WinterStep::Development: return BuildNewCar();
        case WinterStep::CarReveal: return ShowProgress(step, WinterStep::Testing);
        // StartNewSeason runs when the popup arrives. After that the step is NewSeason, for which
        // Continue does nothing.
        case WinterStep::Testing: return ShowProgress(step, WinterStep::NewSeason, StartNewSeason);
        default: return;
    }
}

void OffSeasonState::GoToMarketStep(WinterStep from, WinterStep to) {
    ShowProgress(from, to, [this] { RunStepEvents(); });
}

// Runs the market events of the step just reached: retirements, a first round of planned moves, or
// the last round, which is the final branch. The way out is the feed's closed callback, which
// returns to the hub, whether or not there was news.
void OffSeasonState::RunStepEvents() const {
    TweetFeed& feed = *Game::Current().tweetFeed;
    DriverMarketLists& market = Game::Current().driverMarket->lists;
    // The hub is shown again once the player has read the step's news, so that it lists the moves as they stand.
    feed.SetFeedClosedCallback(ReturnToHub);
    if (step == WinterStep::Retirements) {
        feed.Post(FeedCategory::OffSeasonOpened);
        feed.Post(FeedCategory::TransferWindowOpened);
        // Moves are announced here only when ProcessRetirements returns false.
        if (!market.ProcessRetirements()) market.AnnounceMoves();
    } else if (step == WinterStep::FirstMoves) {
        market.ApplyPlannedMoves(0.5f);
        market.AnnounceMoves();
        ListDriverMovesOnHub();
    } else {
        // The last round passes 1 where the first passed 0.5.
        market.ApplyPlannedMoves(1);
        ListDriverMovesOnHub();
    }
    if (!feed.IsShowing()) feed.RaiseFeedClosed();  // A step without news goes on at once.
}

void OffSeasonState::ListDriverMovesOnHub() {
    if (auto* hub = UiManager::get_Instance().GetScreen<TeamOverviewScreen>(Screens::kHome)) hub->RefreshMarketMoves();
}

void OffSeasonState::ReturnToHub() {
    UiManager& ui = UiManager::get_Instance();
    ui.IsCurrent(Screens::kHome) ? ui.ReshowCurrentScreen() : ui.ShowScreen(Screens::kHome);
    ui.ClearHistory();
}

// Asks the player about drivers whose contracts are ending. Talking opens the driver cards and
// leaves the step at LastMoves, so a later Continue can bring the question back while a seat is
// still up; letting go settles the contracts and moves on.
void OffSeasonState::AskAboutContracts() {
    const Team& team = Game::PlayerTeam();
    const TeamDriverTransfers& transfers = *team.driverTransfers;
    if (!transfers.IsAnySeatUpForRenewal()) return ResolveContracts();
    const bool bothEnd = transfers.IsSeatUpForRenewal(0) && transfers.IsSeatUpForRenewal(1);
    // Names the driver for the one-seat text. If only seat 1 is up, its driver becomes the
    // subject; if both are, the subject is seat 0's driver and the second subject seat 1's.
    TextArgs::subject = team.GetDriver(transfers.IsSeatUpForRenewal(0) ? 0 : 1);
    TextArgs::secondSubject = team.GetDriver(1);
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        [] { UiManager::get_Instance().ShowScreen(Screens::kDriverCards); }, "Winter.Contracts.Talk",
        [this] { ResolveContracts(); }, "Winter.Contracts.LetGo",
        bothEnd ? "Winter.Contracts.Many" : "Winter.Contracts.One", "Winter.Contracts.Title");
}

void OffSeasonState::ResolveContracts() {
    // When a seat does change, the way on is the post that announces it.
    if (!Game::Current().championships->ProcessDriverTransfers()) AfterDriverMarket();
}

void OffSeasonState::AfterDriverMarket() {
    // The signal stays connected for the whole off-season, so news read at another step must not
    // end the market. The check also stops a second run, since the step becomes Development below.
    if (step != WinterStep::LastMoves) return;
    Game::Current().driverMarket->lists.Clear();
    // Without this, closing the preseason post later on would still send the player back to the
    // hub.
    Game::Current().tweetFeed->ClearFeedClosedCallback();
    ShowProgress(step, WinterStep::Development);
}

void OffSeasonState::BuildNewCar() {
    Game& game = Game::Current();
    game.midSeasonReview->ApplyDevelopment();
    game.midSeasonReview->AwardChassisPoints();
    game.championships->RebaseAllPartLevels();
    // The car's screen waits for the preseason post: the popup's arrival posts it, and its
    // callback then shows the screen.
    ShowProgress(step, WinterStep::CarReveal, [this] {
        Game::Current().tweetFeed->PostFromRandomPerson(FeedCategory::Preseason, [this] { ShowStepScreen(); });
    });
}

void OffSeasonState::StartNewSeason() {
    Game::Current().BeginNextSeason();
    // The scene load is given its destination before the intro starts, because the video hands
    // over to that mode when it ends.
    GameModeManager::Current().GetMode<SceneLoadGameMode>().Setup(GameModeId::Play, GameStateId::Management, false);
    // The tier is read after BeginNextSeason, so the clip follows the championship as that call
    // leaves it.
    IntroVideoScreen::Get().Setup({.videoName = IntroVideoScreen::GetChampionshipClip(Game::PlayerChampionship().tier),
                                   .cue = IntroCue::Championship,
                                   .nextMode = GameModeId::SceneLoad});
    UiManager::get_Instance().ShowScreen(Screens::kIntroVideo);
}

void OffSeasonState::Serialise(Archive& archive) {
    WinterState::Serialise(archive);
    archive("hasOpened", hasOpened);
    archive("hadProspects", hadProspects);
}

}  // namespace undercut
