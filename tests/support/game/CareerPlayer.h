#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Money.h"
#include "model/car/CarPartType.h"
#include "support/game/GameDriver.h"

namespace undercut {

/// Plays a career season after season through the real screens, as a player who knows the game would.
///
/// An idle manager presses only what the game asks for: continue, the popups' answers, the cars' first runs and the
/// start. A keen one also signs, hires, scouts, buys, designs, fits, upgrades, spends points, signs sponsors and
/// takes promotion. Races run at once between two frames, with the orders that a sensible pit wall would give.
class CareerPlayer {
public:
    enum class Manager { Idle, Keen };

    /// What a season came to, as the harness prints it.
    struct SeasonReport {
        int year = 0;
        int tier = 0;
        int position = 0;  // Of the player's team, in its own series.
        Money balance = 0;
        std::array<std::array<int, 10>, 3> teamPoints{};  // By tier, by standing.
        std::map<std::string, Money> money;               // The season's totals, by ledger category.
        std::vector<std::string> field;                   // The own series' teams, their cars and drivers.
        /// Whether the player's series holds each race once: every team raced every event, and the points add up to
        /// the scheme's, so no result was lost or counted twice.
        bool standingsAddUp = false;
    };

    CareerPlayer(GameDriver& game, Manager manager);

    /// From the main menu, through a new career in the first slot, to the hub.
    void StartCareer();
    /// From the main menu, loads the career in the first slot.
    void ResumeCareer();
    /// Plays on until the hub of the next season's first week, and reports the season just ended; nothing when
    /// `stop` holds first.
    std::optional<SeasonReport> PlaySeason(const std::function<bool()>& stop = {});
    /// Saves through the game menu, as a player leaving for the day would.
    void SaveFromMenu();

    /// Called in every race once its lights are out, before it runs to its end.
    std::function<void()> duringRace;
    /// Called once the hub is back after each weekend.
    std::function<void()> backAtHub;
    /// Called once in each week, when the week's first screen has settled, and after each session has been run.
    std::function<void()> atCheckpoint;

    /// The decisions taken so far, by name, for a keen manager.
    const std::map<std::string, int>& GetDecisions() const { return decisions; }

private:
    /// One press, or one session run to its end.
    void Act();
    void PlaySession();
    /// What a player does when continue is not yet on offer.
    void ChooseWhatContinueWaitsFor();
    void ManageWeek();
    /// Keeps the design office busy on the parts that lag furthest, and fits what it finishes; only the latter unless
    /// `startNew`.
    void DesignParts(bool startNew);
    /// Buys the part on sale with the best gain per million, if the team can spare the money.
    void BuyBestPart();
    /// Hires the best designers on the market and keeps those whom nobody on it beats.
    void ManageStaff();
    /// Keeps both seats filled with the best drivers that the team can sign.
    void ManageLineUp();
    /// The car whose part of that type is the weaker, 0 on a tie.
    static int WeakerCar(CarPartType type);
    void Try(const std::string& decision, const std::function<bool()>& action);
    SeasonReport Report() const;

    GameDriver& game;
    Manager manager;
    int managedWeek = -1;
    int checkedWeek = -1;        // By year and week.
    bool weekendPlayed = false;  // Since the hub was last reached.
    Money lastSeasonIncome = 0;  // From sponsors and the series; nothing in the first season.
    int winterPartGain = 0;      // The levels that each part gained last winter; none before the first.
    std::map<std::string, int> decisions;
};

}  // namespace undercut
