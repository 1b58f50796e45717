/*
 * Keeps the one current game and takes it through its life. A new game is adopted empty, given its
 * parts by CreateParts and filled by Initialise; a saved one gets its parts from Serialise, is
 * adopted and is then completed by OnLoaded. Both routes end with a signal once the parts are
 * ready. Destroy runs ReleaseParts while the game is still current, because the parts and the code
 * around them look each other up through it. The season passes at the end call the parts in a
 * fixed order, and BeginNextSeason finishes by running ProcessWeek.
 */
#include "model/game/Game.h"

#include <stdexcept>

#include "base/Archive.h"
#include "base/Service.h"
#include "base/Time.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/development/ResourceLoader.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/feed/TweetFeed.h"
#include "model/game/CareerView.h"
#include "model/game/GameClock.h"
#include "model/game/GameCounters.h"
#include "model/game/GameInvariants.h"
#include "model/game/GameLengthSetting.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/people/PersonPool.h"
#include "model/people/PersonRegistry.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/sponsors/SponsorMarket.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/CircuitList.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/simulation/SessionResultSimulator.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"

namespace undercut {

std::unique_ptr<Game> Game::current;

// These belong to no single game, so listeners stay connected when one game replaces another.
Signal<> Game::GameCreated;
Signal<> Game::GameLoaded;

// The resources are neither saved nor made in CreateParts. Building the loader here gives new and
// loaded games one alike, ready for the Load call in Initialise or OnLoaded.
Game::Game() : resources(std::make_unique<ResourceLoader>()) {}

// Defined here because the header merely forward-declares the parts, and unique_ptr needs their
// complete types to delete them.
Game::~Game() = default;

void Game::ThrowNoGame() {
    throw std::logic_error("There is no running game");
}

Team& Game::PlayerTeam() {
    return *Current().player->team;
}

// Checks for a game but not for its player part, so it must not be called between Adopt and
// CreateParts.
Team* Game::FindPlayerTeam() {
    return current ? current->player->GetTeam() : nullptr;
}

Championship& Game::PlayerChampionship() {
    return *PlayerTeam().championship;
}

Game& Game::CreateNewGame(GameKind kind) {
    // The parts find each other through the current game, so it must be current before any of them is set up.
    Game& game = Adopt(std::make_unique<Game>());
    // Set before the parts exist, so IsSingleEvent already gives the right answer while they are
    // created and initialised.
    game.kind = kind;
    game.CreateParts();
    game.Initialise();
    GameCreated.Emit();
    return game;
}

// The old game has to go through Destroy first. Simply assigning over it would delete it without
// ReleaseParts, leaving outside objects and the time scale as the old game had them.
Game& Game::Adopt(std::unique_ptr<Game> game) {
    Destroy();
    TokenResolver::Install();
    current = std::move(game);
    return Current();
}

// The order matters: during ReleaseParts the game can still be found through Current, but reset
// empties the pointer before it deletes the object. Destructors of the parts therefore run with
// HasGame false and must not call Current.
void Game::Destroy() {
    if (!current) return;
    current->ReleaseParts();
    current.reset();
}

// Only constructs the parts; Initialise fills them afterwards, when each can find the others. The
// same parts are listed in Serialise, so a new saved part has to be added in both places.
void Game::CreateParts() {
    states = std::make_unique<GameStateManager>();
    persons = std::make_unique<PersonRegistry>();
    player = std::make_shared<PlayerProfile>();
    clock = std::make_unique<GameClock>();
    counters = std::make_unique<GameCounters>();
    driverMarket = std::make_unique<DriverMarket>();
    finance = std::make_unique<FinanceLedger>();
    sponsorMarket = std::make_unique<SponsorMarket>();
    youngDrivers = std::make_unique<YoungDriverPool>();
    upgrades = std::make_unique<UpgradeManager>();
    championships = std::make_unique<ChampionshipManager>();
    teams = std::make_unique<TeamList>();
    gameLength = std::make_unique<GameLengthSetting>();
    circuits = std::make_unique<CircuitList>();
    raceSession = std::make_unique<RaceSession>();
    raceCars = std::make_unique<RaceCarRegistry>();
    setupRuns = std::make_unique<SetupRunHistory>();
    partOffers = std::make_unique<PartOffers>();
    partDesign = std::make_unique<PartDesignOffice>();
    midSeasonReview = std::make_unique<MidSeasonReview>();
    tweetFeed = std::make_unique<TweetFeed>();
    randomEvents = std::make_unique<RandomEventManager>();
    personPool = std::make_unique<PersonPool>();
    tutorial = std::make_unique<TutorialManager>();
}

// The championships are handled twice: they are created before anything else, and set up for the
// new game after the circuits, player, clock, market, finance and upgrades have been initialised.
void Game::Initialise() {
    championships->CreateChampionships();
    circuits->Initialise();
    player->Initialise();
    clock->Initialise();
    driverMarket->Initialise();
    finance->Initialise();
    upgrades->Initialise();
    championships->InitialiseNewGame();
    sponsorMarket->Initialise();
    resources->Load();
    randomEvents->Initialise();
    personPool->Fill();
    states->Initialise();
}

void Game::OnLoaded() {
    resources->Load();  // The checks look the rivals' development curves up.
    // If this throws, none of the steps below run and GameLoaded is not emitted, but the game is
    // not withdrawn from being current here.
    GameInvariants::Check(*this);
    player->OnLoaded();
    // The clock's time stamp is not saved, so this first update just sets it, and the time between
    // saving and loading is not counted as played. It also sends any play time that the
    // leaderboard still lacks.
    clock->UpdatePlayTime(true);
    counters->RestoreKeys();
    persons->OnLoaded();
    circuits->OnLoaded();
    finance->ApplyBonusIncome();
    championships->OnLoaded();
    teams->OnLoaded();
    raceSession->OnLoaded();  // Loads the track on which the cars then find their paths.
    raceCars->OnLoaded();
    randomEvents->OnLoaded();
    GameLoaded.Emit();
}

// Starts with the objects that live outside the game, the view, the text arguments and the
// simulator, so that they let go of it before its own parts are taken down.
void Game::ReleaseParts() {
    if (auto* view = Service<CareerView>::Find()) view->ClearFocus();
    TextArgs::ClearObjects();
    ChampionshipSimulation::GetSimulator().Clear();
    raceCars->Destroy();
    raceSession->UnloadTrackScene();
    // With the listeners gone and the time scale set directly below, rather than through Resume,
    // ending a paused game emits no resumed signal from that reset.
    clock->ClearListeners();
    persons->Clear();
    tweetFeed->Destroy();
    randomEvents->Release();
    teams->Clear();
    // A game that ends while paused must not leave the menus frozen.
    Time::SetTimeScale(1.0f);
}

// Bringing the play time up to date here puts the time since the last update into the save, along
// with what the leaderboard has accepted of it.
void Game::PrepareForSave() {
    persons->PrepareForSave();
    clock->UpdatePlayTime(true);
}

// Runs once a season, not once a week. The season count starts at 0, so the first pass makes it 1.
// BeginNextSeason has already moved the date by the time it calls this, so the parts see the new
// year.
void Game::ProcessWeek() {
    partOffers->GenerateSeasonOffers();
    clock->IncrementSeasonCount();
    finance->ResetPeriod();
    midSeasonReview->ProcessWeek();
    championships->StartNewSeason();
    driverMarket->ProcessWeek();
    randomEvents->ScheduleSeasonEvents();
    partDesign->ResetCompletedCount();
    upgrades->ResetCompletedCount();
    player->OnSeasonStart();
}

// Runs at the end of a season. The market records the season before the teams and championships
// are moved on.
void Game::ProcessNewSeason() {
    driverMarket->RecordSeason();
    teams->StartNewSeason();
    championships->EndSeason();
}

void Game::BeginNextSeason() {
    driverMarket->lists.Clear();
    driverMarket->EndOffSeason();
    clock->AdvanceToNewYear();
    championships->RedateAllCalendars();
    // The year is read after the jump to 1 January, so it is the new one. From November 2017 with
    // a start week of 10, the date goes to 1 January 2018 and then to Sunday 11 March 2018. The
    // start week is likewise read after the calendars have been redated.
    clock->AdvanceToWeek(PlayerChampionship().GetSeasonStartWeek(), clock->GetYear());
    player->UpdateRaceWeekFlag();
    ProcessWeek();
}

// One function serves both saving and loading, so names and pointers are listed once. The
// resources are left out because OnLoaded loads them again.
void Game::Serialise(Archive& archive) {
    // Rejects an archive in which the part is absent, so later code can use these pointers
    // unchecked. A part added later cannot go through here without refusing older saves; it needs
    // a fallback like the tutorial's.
    const auto part = [&archive](const char* name, auto& pointer) {
        archive(name, pointer);
        archive.Require(pointer != nullptr, std::string(name) + " is missing");
    };
    archive.Enum("kind", kind, GameKind::SingleEvent);
    part("states", states);
    part("persons", persons);
    part("player", player);
    part("clock", clock);
    part("counters", counters);
    part("driverMarket", driverMarket);
    part("finance", finance);
    part("sponsorMarket", sponsorMarket);
    part("youngDrivers", youngDrivers);
    part("upgrades", upgrades);
    part("championships", championships);
    part("teams", teams);
    part("gameLength", gameLength);
    part("circuits", circuits);
    part("raceSession", raceSession);
    part("raceCars", raceCars);
    part("setupRuns", setupRuns);
    part("partOffers", partOffers);
    part("partDesign", partDesign);
    part("midSeasonReview", midSeasonReview);
    part("tweetFeed", tweetFeed);
    part("randomEvents", randomEvents);
    part("personPool", personPool);
    archive("tutorial", tutorial);  // Careers saved before the tutorial existed start it afresh.
    if (archive.IsLoading() && !tutorial) tutorial = std::make_unique<TutorialManager>();
}
UNDERCUT_SAVED_TYPE(Game);

}  // namespace undercut
