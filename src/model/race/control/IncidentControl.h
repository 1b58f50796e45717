#pragma once

#include <array>

namespace undercut {

class Archive;
class DriverCar;

/// Plans when in a race cars may crash out, and decides what each crash does to the race.
class IncidentControl {
public:
    static constexpr int kSlotCount = 10;

    static bool IsIncidentAllowed(const DriverCar& car);
    /// Null for a car that has no team-mate in the session.
    static DriverCar* GetTeammateCar(const DriverCar& car);
    static bool IsTeammateInRetirementStates(const DriverCar& car);
    /// Gives an incident that did not happen after all back to the current slot.
    static void ReturnIncident();

    void Prepare();
    void Step();

    // The plan.
    bool HasIncidentAtProgress() const;
    bool TryConsumeIncident(const DriverCar& car, bool consume);
    void AddToCurrentSlot(int delta);

    // The consequences.
    void OnIncident(DriverCar& car);
    void StartStoppage();
    void DeploySafetyCar();
    /// The laps that the safety car leads before it pulls in; 0 before it is first deployed.
    int GetSafetyCarStatus() const;

    void Serialise(Archive& archive);

    std::array<int, kSlotCount> incidentSlots{};  // The incidents still allowed in each stretch of the session.
    int safetyCarBudget = 0;
    int stoppageBudget = 0;
    float stoppageTimeLeft = 0;

private:
    void DrawNeutralisationBudget();
    bool TryNeutralise();
};

}  // namespace undercut
