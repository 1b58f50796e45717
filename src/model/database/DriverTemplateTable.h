#pragma once

#include <array>
#include <span>
#include <string_view>

#include "model/database/CountryCode.h"
#include "text/Gender.h"

namespace undercut {

class Team;

/// A driver who is the same person at the start of every career.
struct DriverTemplate {
    struct BirthDate {
        int year, month, day;
    };
    struct Attribute {
        int value, potential;  // 1..20.
    };
    static constexpr int kNoTeam = -1;

    int id;
    std::string_view firstName;
    std::string_view lastName;
    Gender gender;
    int teamId;
    int teamStatus;  // A DriverStatus value.
    CountryCode countryCode;
    BirthDate birthDate;
    int contractEndYear;  // 0 without a team.
    std::array<Attribute, 6> attributes;
    std::array<int, 6> portraitParts;
    int marketability;  // 0..3.
    int secondValue;    // 0..100.
    int retirementAge;
    int contractRating;    // 1..3.
    int retirementOffset;  // Years added to the retirement age.
    float wageBonus;       // Millions a season.
};

/// The 78 drivers that a career starts with: two for each team and 18 on the market.
class DriverTemplateTable {
public:
    DriverTemplateTable();

    void CreateFreeDrivers() const;
    void CreateTeamDrivers(Team& team) const;
    /// Registers the driver, puts them on the market and, given a team, in one of its seats.
    static void CreateDriverFromTemplate(const DriverTemplate& row, Team* team);

    std::span<const DriverTemplate> rows;
};

}  // namespace undercut
