#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/Money.h"

namespace undercut {

/// Checks the current career against the rules that hold between its parts in every week of every season, which a
/// load's own checks leave to the game to keep: full teams and cars, one place for each person, results that hold
/// every car once and standings, records and books that add up to them.
///
/// It remembers what it saw last, to check the books across weeks, so one checker follows one career.
class CareerChecker {
public:
    /// The rules broken now, each naming where; empty when all hold.
    std::vector<std::string> Check();

private:
    void CheckTeams();
    void CheckPeople();
    void CheckCars();
    void CheckResults();
    void CheckBooks();
    void CheckCareerRecords();
    void CheckFeed();
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> rule, Args&&... args);

    std::vector<std::string> breaches;
    // The books as last seen: within a season the balance moves by what the season's totals do.
    bool booksSeen = false;
    Money balanceBeforeTotals = 0;
    Money incomeTotal = 0;
    Money expenseTotal = 0;
};

}  // namespace undercut
