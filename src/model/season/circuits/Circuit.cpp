/*
 * Answers questions about one circuit, mostly by reading its row of the circuit table through a
 * pointer that is not saved. Bind stores that pointer and copies the id, length and ratings, which
 * other code can then read without the row. GetDefinition guards the pointer for the getters, so a
 * circuit must be bound before they are used. An archive holds the id alone, and loading uses it
 * to find the row and bind again.
 */
#include "model/season/circuits/Circuit.h"

#include <algorithm>
#include <cstdlib>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "model/car/CarPart.h"
#include "model/database/GameDatabase.h"
#include "model/people/TuningConstants.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// The two speeds bound a lap: 2.9 miles takes 1 minute at 174 mph and 1.33 minutes at 130.5 mph.
constexpr float kFastLapMph = 174.0f;
constexpr float kSlowLapMph = 130.5f;

// The distance from its ideal at which a setting is worth nothing.
constexpr float kFirstSettingReach = 2;
constexpr float kSecondSettingReach = 4;

float MatchSetting(int setting, int ideal, float reach) {
    return Math::Clamp01(1 - static_cast<float>(std::abs(ideal - setting)) / reach);
}

// Both bounds belong to the class below them: with bounds 10 and 15, a figure of 10 is class 1, 15
// is class 2 and 16 is class 3.
int ClassifyFigure(int figure, int lowUpTo, int mediumUpTo) {
    return figure > mediumUpTo ? 3 : figure > lowUpTo ? 2 : 1;
}

}  // namespace

UNDERCUT_SAVED_TYPE(Circuit);

void Circuit::Bind(const CircuitDefinition& row) {
    // Only the address is kept, so the row must stay in place for as long as the circuit uses it.
    definition = &row;
    id = row.id;
    lengthMiles = row.lengthMiles;
    std::ranges::copy(row.ratings, characteristics.values.begin());
}

// Renews the pointer only; the copied length and ratings stay as they were.
void Circuit::Rebind() {
    definition = GameDatabase::Get().circuitTable.FindById(id);
}
const CircuitDefinition& Circuit::GetDefinition() const {
    return Required(definition);
}

std::string Circuit::GetNameKey() const {
    return std::string(GetDefinition().venueName);
}
Venue Circuit::GetNameEnum() const {
    return GetDefinition().nameEnum;
}
std::string Circuit::GetNameText() const {
    return Localisation::GetText(TextKeyOf(GetNameEnum()));
}

std::string Circuit::GetTitleText() const {
    // The arguments must be set before the text is fetched. They are shared, and stay set after
    // the call.
    TextArgs::text2 = GetNameText();
    TextArgs::circuit = this;  // Some languages word the title after the venue's name.
    return Localisation::GetText("Circuit.RaceTitle");
}

std::string Circuit::GetSceneName() const {
    return std::string(GetDefinition().sceneName);
}
std::string Circuit::GetImageName() const {
    return std::string(GetDefinition().imageName);
}
CountryCode Circuit::GetCountryId() const {
    return GetDefinition().countryCode;
}
int Circuit::GetVariant() const {
    return GetDefinition().variant;
}

TyreCompoundType Circuit::GetFirstOptionCompound() const {
    return GetOptionCompound(0);
}
TyreCompoundType Circuit::GetSecondOptionCompound() const {
    return GetOptionCompound(1);
}
TyreCompoundType Circuit::GetThirdOptionCompound() const {
    return GetOptionCompound(2);
}

TyreCompoundType Circuit::GetOptionCompound(int option) const {
    // A row that names only one compound offers that one and the next two harder, so that the choices differ.
    const auto& compounds = GetDefinition().compounds;
    // A row of 1, 1, 1 offers 1, 2, 3, whereas 1, 1, 2 is used as it stands, with two equal
    // options.
    const bool allAlike = std::ranges::count(compounds, compounds.front()) == Count(compounds);
    return static_cast<TyreCompoundType>(At(compounds, option) + (allAlike ? option : 0));
}

int Circuit::GetFirstCharacteristic() const {
    return GetDefinition().firstCharacteristic;
}
int Circuit::GetSecondCharacteristic() const {
    return GetDefinition().secondCharacteristic;
}
std::vector<CarPartType> Circuit::GetKeyParts() const {
    std::vector<CarPartType> parts;
    for (int slot = 0; slot < kCarPartTypeCount; ++slot) {
        // The rating is rounded before the test, so 0.4 counts as 0 and drops the part, while 0.6
        // counts as 1 and keeps it.
        if (CarStatBlock::ClampLevel(Math::RoundToInt(characteristics.GetStat(slot))) > 0)
            parts.push_back(CarPart::TypeFromSlotOrder(slot));
    }
    return parts;
}

float Circuit::GetNeutralisationChance() const {
    return GetDefinition().incidentChance;
}
float Circuit::GetStoppageChance() const {
    return GetDefinition().stoppageChance;
}
bool Circuit::HasVariableWeather() const {
    return GetDefinition().specialEventEligible;
}

float Circuit::GetSetupMatch(int firstSetting, int secondSetting) const {
    const CircuitDefinition& row = GetDefinition();
    // Each setting carries half the score. With both one step off, the result is 0.5 * 0.75 + 0.5
    // * 0.5 = 0.625.
    return 0.5f * MatchSetting(secondSetting, row.targetSecondSetting, kSecondSettingReach) +
           0.5f * MatchSetting(firstSetting, row.targetFirstSetting, kFirstSettingReach);
}

float Circuit::GetFastLapMinutes() const {
    return lengthMiles / kFastLapMph * 60;
}
float Circuit::GetSlowLapMinutes() const {
    return lengthMiles / kSlowLapMph * 60;
}

int Circuit::GetFirstFigure() const {
    return GetDefinition().statisticA;
}
int Circuit::GetFirstFigureClass() const {
    return ClassifyFigure(GetFirstFigure(), TuningConstants::circuitFirstFigureMid,
                          TuningConstants::circuitFirstFigureHigh);
}
int Circuit::GetSecondFigure() const {
    return GetDefinition().statisticB;
}
int Circuit::GetSecondFigureClass() const {
    return ClassifyFigure(GetSecondFigure(), TuningConstants::circuitSecondFigureMid,
                          TuningConstants::circuitSecondFigureHigh);
}

void Circuit::Serialise(Archive& archive) {
    archive("id", id);
    if (!archive.IsLoading()) return;
    const CircuitDefinition* row = GameDatabase::Get().circuitTable.FindById(id);
    // The check has to come before the row is dereferenced. Binding also takes the length and
    // ratings from the current table, not from the save.
    archive.Require(row != nullptr, "there is no such circuit");
    Bind(*row);
}

}  // namespace undercut
