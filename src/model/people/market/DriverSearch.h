#pragma once

#include "model/people/drivers/Driver.h"

namespace undercut {

/// The filters and the order with which the player looks through the driver market.
struct DriverSearch {
    enum class Kind { Everyone = 0, OpenToTalks = 1, Shortlist = 2, Suggested = 3 };
    enum class AgeBand { Any = 0, From16 = 1, From22 = 2, From28 = 3, From34 = 4 };
    enum class Column {
        Name = 0,
        Nationality = 1,
        Age = 2,
        Ability = 3,
        Team = 4,
        Championship = 5,
        Wage = 6,
        ReleaseCost = 7,
        EndYear = 8
    };

    static constexpr int kMaxSuggestions = 7;

    /// Never the player's own drivers.
    PersonList<Driver> Find() const;
    bool Matches(const Driver& driver) const;

    Kind kind = Kind::OpenToTalks;
    AgeBand ageBand = AgeBand::Any;
    float maxRating = 1;
    Column column = Column::Ability;
    bool ascending = false;
};

}  // namespace undercut
