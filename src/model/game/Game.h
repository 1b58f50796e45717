#pragma once

#include <memory>

#include "base/Signal.h"
#include "model/ModelObject.h"

namespace undercut {

class Championship;
class ChampionshipManager;
class CircuitList;
class DriverMarket;
class FinanceLedger;
class GameClock;
class GameCounters;
class GameLengthSetting;
class GameStateManager;
class MidSeasonReview;
class PartDesignOffice;
class PartOffers;
class PersonPool;
class PersonRegistry;
class PlayerProfile;
class RaceCarRegistry;
class RaceSession;
class RandomEventManager;
class ResourceLoader;
class SetupRunHistory;
class SponsorMarket;
class Team;
class TeamList;
class TutorialManager;
class TweetFeed;
class UpgradeManager;
class YoungDriverPool;

enum class GameKind {
    Career = 0,
    SingleEvent = 1,  ///< One weekend started from the main menu; never saved.
};

/// The running career: the owner of every part of the game world and the root of a saved game.
class Game : public ModelObject {
public:
    Game();
    ~Game() override;

    // The current game. At most one exists at a time.
    static bool HasGame() { return current != nullptr; }
    /// Throws when there is no game.
    static Game& Current() {
        if (!current) ThrowNoGame();
        return *current;
    }
    /// Throws until the player has a team.
    static Team& PlayerTeam();
    /// Null without a game, or until the player has a team.
    static Team* FindPlayerTeam();
    /// The series that the player's team races in; throws until there is one.
    static Championship& PlayerChampionship();

    // Lifetime. Creating or adopting a game destroys the one before it.
    static Game& CreateNewGame(GameKind kind);
    /// Makes a game that was just read from an archive the current one; `OnLoaded` completes it.
    static Game& Adopt(std::unique_ptr<Game> game);
    /// Releases the current game, if there is one.
    static void Destroy();
    /// Throws `GameInvariants::Broken` for a game that breaks the rules between its parts, before it changes anything.
    void OnLoaded();
    void PrepareForSave();

    /// The season-start pass: run when a career begins and whenever an off-season ends.
    void ProcessWeek();
    /// The season-end pass: run once the last race of the player's season is over.
    void ProcessNewSeason();
    /// Ends the winter: moves the date on to the next season's first week and runs the season-start pass.
    void BeginNextSeason();

    bool IsSingleEvent() const { return kind == GameKind::SingleEvent; }
    void Serialise(Archive& archive) override;

    static Signal<> GameCreated;
    static Signal<> GameLoaded;

    GameKind kind = GameKind::Career;
    std::unique_ptr<GameStateManager> states;
    std::unique_ptr<PersonRegistry> persons;
    std::shared_ptr<PlayerProfile> player;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<GameCounters> counters;
    std::unique_ptr<DriverMarket> driverMarket;
    std::unique_ptr<FinanceLedger> finance;
    std::unique_ptr<SponsorMarket> sponsorMarket;
    std::unique_ptr<YoungDriverPool> youngDrivers;
    std::unique_ptr<UpgradeManager> upgrades;
    std::unique_ptr<ChampionshipManager> championships;
    std::unique_ptr<TeamList> teams;
    std::unique_ptr<GameLengthSetting> gameLength;
    std::unique_ptr<CircuitList> circuits;
    std::unique_ptr<RaceSession> raceSession;
    std::unique_ptr<RaceCarRegistry> raceCars;
    std::unique_ptr<SetupRunHistory> setupRuns;
    std::unique_ptr<PartOffers> partOffers;
    std::unique_ptr<PartDesignOffice> partDesign;
    std::unique_ptr<MidSeasonReview> midSeasonReview;
    std::unique_ptr<ResourceLoader> resources;
    std::unique_ptr<TweetFeed> tweetFeed;
    std::unique_ptr<RandomEventManager> randomEvents;
    std::unique_ptr<PersonPool> personPool;
    std::unique_ptr<TutorialManager> tutorial;

private:
    [[noreturn]] static void ThrowNoGame();
    void CreateParts();
    void Initialise();
    void ReleaseParts();

    static std::unique_ptr<Game> current;  // Asked for all through a race step, hence the inline lookups.
};

}  // namespace undercut
