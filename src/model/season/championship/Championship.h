#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Money.h"
#include "model/ModelObject.h"
#include "model/season/championship/ChampionshipDefinition.h"
#include "model/season/championship/ChampionshipRules.h"
#include "model/season/simulation/ChampionshipSimulationSettings.h"
#include "model/season/standings/ChampionshipHistory.h"
#include "model/season/standings/ChampionshipStandings.h"

namespace undercut {

class Circuit;
class Driver;
class RaceWeekend;
class ChampionshipTeamTracker;
class SubsystemRunner;
class Team;
enum class CarPartType;
struct RaceResultEntry;

/// One of the three racing series: its teams, rules, calendar, standings and past.
class Championship : public ModelObject {
public:
    Championship();
    ~Championship() override;

    // Setting up and loading.
    void BindDefinition(int index);
    void BindDefinitionAndRunner();
    void RegisterTeamIds();
    void BuildCalendar();
    void SimulateHistory();
    const ChampionshipDefinition& GetDefinition() const;

    // Membership.
    void AddTeam(Team& team);
    void RemoveTeam(Team& team);
    /// Gives the team and its two drivers their rows in the standings.
    void AddTeamStandingsEntries(Team& team);
    void RemoveTeamStandingsEntries(Team& team);
    int GetTeamCount() const;
    /// Null outside the list.
    Team* GetTeam(int index) const;
    std::vector<Team*> GetTeams() const;
    Team* GetRandomTeam() const;
    Driver* GetRandomDriver() const;
    bool IsPlayerChampionship() const;

    // The calendar. The queries that return a pointer give null when there is no such event.
    int GetEventCount() const;
    RaceWeekend* GetEvent(int index) const;
    RaceWeekend& GetFirstEvent() const;
    RaceWeekend& GetLastEvent() const;
    RaceWeekend& GetCurrentEvent() const;
    RaceWeekend* GetPreviousEvent() const;
    RaceWeekend* GetNextEvent() const;
    RaceWeekend* FindEventByDate(DateTime date) const;
    /// Events after the current one.
    int GetEventsRemaining() const;
    bool IsLastEventFinished() const;
    int GetRaceWeek(int index) const;
    bool IsRaceWeek(int week) const;
    bool IsRaceWeekNow() const;
    int GetSeasonStartWeek() const;
    int GetSeasonEndWeek() const;
    int GetEventsToMidSeason() const;
    bool IsPastMidSeason() const;
    bool IsAtMidSeason() const;
    int GetProgressValue() const;
    /// A contract signed at the season's last event starts to count the year after.
    int GetContractEndYear(int years) const;
    /// The days of the month, Fridays to Sundays, on which this series is at a circuit.
    std::vector<int> GetRaceDaysInMonth(int month) const;
    /// For a single-event game: leaves the current weekend as the only one and moves it to the circuit.
    void ReduceCalendarTo(Circuit& circuit);

    // One race weekend. A quiet preparation leaves the player's grid alone.
    void PrepareCurrentWeekend(bool quiet);
    void AdvanceCurrentEventSession();
    /// Records the results of the session that was just run on the track.
    void FinishCurrentSession();
    /// Records the results of a simulated session.
    void RecordSessionResults(std::vector<RaceResultEntry> entries);
    void AdvanceToNextEvent();
    /// Develops the rivals' cars and moves teams and drivers on; runs once per event week.
    void ProcessEventEnd();

    // From season to season.
    void RedateCalendar();
    void ResetForNewSeason();
    /// Chooses the weekends that get changeable weather.
    void PickSpecialRaces();
    /// Draws the season's level of the spec parts.
    void ApplySeasonTeamRatings();
    /// At once, in mid-season too: parts that have just become standard are handed out.
    void ChangeRules(const ChampionshipRules& newRules);
    void RebasePartLevelsIfCapped();
    void EndSeason();

    // Points and money. Positions count from 1.
    int GetPointsForPosition(int position) const;
    /// What the points of that event are multiplied by: 2 at a double-points finale, else 1.
    int GetPointsMultiplier(int eventIndex) const;
    /// The rules ask for a double-points finale and the calendar has one: a single event is no finale.
    bool HasDoublePointsFinale() const;
    /// 0 past the last paid place; a position below 1 is an error, and also pays 0.
    Money GetPositionPrize(int position) const;
    /// What the position prizes of a season add up to, which is what the series advertises.
    Money GetPrizeFund() const;
    Money GetPromotionAmount() const;
    std::string GetPrizeFundText() const;
    std::string GetSecondFigureText() const;

    // The scales of the series.
    float GetCarScale() const;
    float GetRatingRangeMin() const;
    float GetRatingRangeMax() const;
    /// The factor on young drivers' ratings.
    float GetDefinitionRating() const;
    int GetPartGainMin() const;
    int GetPartGainMax() const;
    int GetPartGainThreshold() const;
    int GetMidSeasonReviewValue() const;
    bool IsSpecPart(CarPartType type) const;

    // Names and tiers.
    std::string GetNameKey() const;
    std::string GetLocalisedName() const;
    /// The short name.
    std::string GetSecondName() const;
    /// The initials.
    std::string GetThirdName() const;
    std::string GetTierText() const;
    static std::string GetTierTextFor(int tier);
    int GetTier() const { return tier; }
    int GetNumber() const { return id + 1; }
    bool HasHigherTier() const { return tier > kTopTier; }
    bool HasLowerTier() const { return tier < kLowestTier; }
    /// This championship itself when there is none above, or below.
    Championship& GetHigherChampionship() const;
    Championship& GetLowerChampionship() const;

    // The title race and the favourites.
    bool IsDriversTitleDecided() const;
    bool IsTeamsTitleDecided() const;
    Team* GetTopRankedTeam() const;
    Team* GetBestTeamForPart(CarPartType type) const;
    Team* GetWorstTeamForPart(CarPartType type) const;
    /// The team whose car suits the circuit best, or worst.
    Team* PickTeamForCircuit(const Circuit& circuit, bool best) const;

    void Serialise(Archive& archive) override;

    int tier = kLowestTier;
    int id = kLowestTier;                                         // Equal to the tier.
    std::unique_ptr<SubsystemRunner> runner;                      // The rankings; rebuilt after a load.
    std::unique_ptr<ChampionshipTeamTracker> loadedStaffRanking;  // Until the runner takes it after a load.
    ChampionshipStandings standings;
    ChampionshipHistory history;
    ChampionshipRules rules;
    ChampionshipSimulationSettings simulationSettings;
    std::vector<int> teamIds;
    int currentEventIndex = 0;  // Stays on the last event once the season is over.
    std::vector<std::unique_ptr<RaceWeekend>> events;

private:
    void AdvanceRivalProduction();
    void AgeDrivers();
    void RebasePartLevels();
    void RebuildCarRankings();
    void ReportPlayerSeason() const;
    /// How many races' worth of points can still be won.
    int GetRemainingPointsWeight() const;

    const ChampionshipDefinition* definition = nullptr;
    int definitionIndex = -1;
};

}  // namespace undercut
