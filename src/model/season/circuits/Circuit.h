#pragma once

#include <string>
#include <vector>

#include "model/ModelObject.h"
#include "model/car/CarStatBlock.h"

namespace undercut {

enum class CountryCode;
enum class TyreCompoundType;
enum class Venue;
struct CircuitDefinition;

/// One layout of a venue, as a career knows it: a saved handle on a row of the circuit table.
class Circuit : public ModelObject {
public:
    void Bind(const CircuitDefinition& row);
    /// Finds the row again after a load.
    void Rebind();
    const CircuitDefinition& GetDefinition() const;

    // Names.
    /// Shared by the layouts of one venue; not for display.
    std::string GetNameKey() const;
    Venue GetNameEnum() const;
    /// The venue's name in the player's language.
    std::string GetNameText() const;
    /// The name of a race held here.
    std::string GetTitleText() const;
    std::string GetSceneName() const;
    std::string GetImageName() const;
    CountryCode GetCountryId() const;
    int GetVariant() const;

    // Racing.
    /// The three dry compounds on offer, softest first.
    TyreCompoundType GetFirstOptionCompound() const;
    TyreCompoundType GetSecondOptionCompound() const;
    TyreCompoundType GetThirdOptionCompound() const;
    /// Tyre wear, 0 to 4.
    int GetFirstCharacteristic() const;
    /// Fuel use, 0 to 4.
    int GetSecondCharacteristic() const;
    /// The parts that matter most here, in the order in which parts are shown.
    std::vector<CarPartType> GetKeyParts() const;
    /// The chance that an incident neutralises the session.
    float GetNeutralisationChance() const;
    /// The chance that a neutralisation is a stoppage rather than a safety car.
    float GetStoppageChance() const;
    bool HasVariableWeather() const;
    /// How well a car's two set-up settings suit the circuit, 0 to 1.
    float GetSetupMatch(int firstSetting, int secondSetting) const;
    /// The bounds of a simulated lap time.
    float GetFastLapMinutes() const;
    float GetSlowLapMinutes() const;

    // Figures for the circuit panels, each with a class from 1 to 3.
    /// The number of corners.
    int GetFirstFigure() const;
    int GetFirstFigureClass() const;
    /// The percentage of the lap at full throttle.
    int GetSecondFigure() const;
    int GetSecondFigureClass() const;

    void Serialise(Archive& archive) override;

    int id = 0;
    CarStatBlock characteristics;  // How much each performance kind matters here, 0 to 3.
    float lengthMiles = 3.0f;

private:
    TyreCompoundType GetOptionCompound(int option) const;

    const CircuitDefinition* definition = nullptr;
};

}  // namespace undercut
