#pragma once

#include "base/Ref.h"

namespace undercut {

class Archive;
class Driver;
class Team;

/// How a driver sees their car, against the field and against their team-mate's, each from 0 (poor) to 4.
class DriverOutlook {
public:
    explicit DriverOutlook(Driver& driver);

    /// Stores both figures for the screens.
    void Update();
    int GetExpectationTier(const Team& team) const;
    int GetCarRating() const;
    bool IsCarRatingZero() const;

    void Serialise(Archive& archive);

    int expectationTier = 0;
    int carRating = 0;

private:
    Ref<Driver> driver;
};

}  // namespace undercut
