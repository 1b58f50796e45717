#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"

namespace undercut {

class Archive;
class Championship;
class Person;
class Team;

/// What a person achieved with one team in one season.
struct CareerSeasonRecord {
    void Serialise(Archive& archive);

    Ref<Team> team;
    Ref<Championship> championship;
    int year = 0;
    int wins = 0;
    int podiums = 0;
    int races = 0;
    int retirements = 0;
    int points = 0;
    int titles = 0;
    bool closed = false;  // An open record is still being filled.
};

/// The seasons of a driver's or the player's career, oldest first.
///
/// Records are found as pointers, null when there is none, that last until the next record is added.
class CareerHistory {
public:
    void SetOwner(Person& person);

    /// Adds a driver's season so far, taken from the standings less the spells of this year already recorded in that
    /// series; nothing when the driver has not raced since. A driver back with the team of his last record this year
    /// adds the races to that record.
    void RecordCurrentSeason(bool countTitle);
    /// Gives this year's title of the series to the latest record of the year in it, unless one holds it already: a
    /// champion who left the series before its end has it on the spell that won it.
    void CountTitle(const Championship& championship);
    /// A seated driver's season so far that no record holds yet; none for anyone else.
    std::optional<CareerSeasonRecord> GetUnrecordedSeason() const;
    /// The open record for this year and the owner's team. Making a new one closes the last.
    CareerSeasonRecord& GetOrCreateCurrentYearRecord(bool forceNew);
    void AddRecord(const CareerSeasonRecord& record);
    CareerSeasonRecord* CloseRecordForTeam(const Team& team);

    int GetRecordCount() const;
    CareerSeasonRecord* GetLastRecord();
    const CareerSeasonRecord* GetRecordForYear(int year) const;
    /// The latest record of that year in that series, else the latest of the year: a driver who changed series
    /// during a season scored each table's points with the team of that table's series.
    const CareerSeasonRecord* GetRecordForSeason(int year, const Championship& championship) const;
    const CareerSeasonRecord* GetLastClosedRecord() const;
    /// Latest first.
    std::vector<CareerSeasonRecord> GetRecordsBetweenYears(int from, int to) const;
    bool HasRecordForTeam(const Team& team, int ignoredLatest) const;
    int GetFirstYear() const;
    int GetLastYear() const;
    Team* GetCurrentTeam() const;
    Team* GetPreviousTeam() const;

    int GetTotalWins() const;
    int GetTotalPodiums() const;
    int GetTotalRaces() const;
    int GetTotalPoints() const;
    int GetTotalTitles() const;
    int GetWinsForTeam(const Team& team) const;
    int GetRacesForTeam(const Team& team) const;
    int GetTitlesInTier(int tier) const;

    void Serialise(Archive& archive);

    std::vector<CareerSeasonRecord> records;

private:
    Ref<Person> owner;
};

}  // namespace undercut
