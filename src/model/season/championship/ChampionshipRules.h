#pragma once

#include <span>
#include <string_view>

namespace undercut {

class Archive;

/// How race control may neutralise a session after an incident.
enum class IncidentRule { SafetyCar = 0, NoSafetyCar = 1, SafetyCarAndStoppage = 2 };

/// Which parts the series supplies, alike for every team.
enum class SpecPartRule { None = 0, OnePart = 1, TwoParts = 2 };

enum class PointsScheme { TopTen = 0, TopEight = 1, AllFinishers = 2 };

std::string_view TextKeyOf(IncidentRule rule);
std::string_view TextKeyOf(SpecPartRule rule);
std::string_view TextKeyOf(PointsScheme scheme);

/// The sporting rules of one championship.
class ChampionshipRules {
public:
    /// Sets the rules that the series of that tier races under.
    void Initialise(int tier);

    void SetPointsScheme(PointsScheme scheme) { pointsScheme = scheme; }
    /// Without refuelling the tank must hold the whole race; with it, a stint's share.
    void SetRefuelling(bool allowed);
    /// Points by finishing position, the winner's first.
    std::span<const int> GetPoints() const;
    /// Positions count from 1; those outside the scheme score nothing.
    int GetPointsForPosition(int position) const;
    int GetPointsCount() const;

    void Serialise(Archive& archive);

    int compoundChoices = 3;
    float timedSessionLength = 840.0f;   // Seconds.
    float pitLaneSpeedLimit = 26.8224f;  // Metres per second: 60 mph.
    float fuelFraction = 0.6f;           // The share of a race that a full tank covers.
    bool refuelling = false;
    bool doublePointsFinale = false;
    IncidentRule incidentRule = IncidentRule::SafetyCarAndStoppage;
    SpecPartRule specPartRule = SpecPartRule::None;
    PointsScheme pointsScheme = PointsScheme::TopTen;
};

}  // namespace undercut
