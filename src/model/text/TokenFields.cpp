// The fields that a token path can follow from each kind of object.

#include <fmt/format.h>

#include <optional>

#include "base/Math.h"
#include "base/Strings.h"
#include "model/car/CarPart.h"
#include "model/people/drivers/Driver.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/traits/TraitDefinitionTable.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/calendar/RaceResultList.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/standings/CareerHistory.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "model/text/TokenSources.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TimeFormatting.h"
#include "text/Tokens.h"
#include "text/WordTable.h"

namespace undercut {
namespace {

/// What a field gives: a text, an object to go on from, or both.
struct FieldValue {
    FieldValue() = default;
    // The constructors are implicit so that a reader can return a string, a number or an object as
    // it is.
    FieldValue(std::string text, TokenObject next = {}) : text(std::move(text)), next(next) {}
    FieldValue(int number) : text(std::to_string(number)) {}
    FieldValue(TokenObject next) : next(next) {}

    std::string text;
    TokenObject next;
};

// Readers are plain function pointers, so the lambdas in the tables cannot capture: all they need
// must come from the owner or from global state.
template <typename Owner>
using FieldTable = WordTable<FieldValue (*)(Owner&)>;

Driver& AsDriver(Person& person) {
    // The reference cast throws std::bad_cast for a person who is no driver. FieldFollower::Follow
    // catches it, so a race or standings field of a staff member ends as a token error.
    return dynamic_cast<Driver&>(person);
}

DriverCar& CarOf(Person& person) {
    return TokenSources::GetRaceCar(AsDriver(person));
}

CareerHistory& CareerOf(Person& person) {
    return Required(person.careerHistory);
}

std::string LapTimeText(float seconds) {
    return GameUtility::FormatLapTime(false, seconds);
}

std::string TeamHandle(const Team& team) {
    // The space goes before the markup is escaped: Blue Kite becomes the prefix and BlueKite.
    return std::string(TokenResolver::kHandlePrefix) +
           Strings::EscapeMarkup(Strings::Replace(team.GetDisplayName(), " ", ""));
}

/// A handle's own tokens read the subject, so it is the person for that long.
FieldValue PersonHandle(Person& person) {
    const Ref<Person> subject = std::exchange(TextArgs::subject, &person);
    std::string handle = person.GetKeyText();
    // Without this, tokens further on in the text would read this person as their subject.
    TextArgs::subject = subject;
    return handle;
}

FieldValue PreviousTeam(Person& person) {
    const std::vector<CareerSeasonRecord>& records = CareerOf(person).records;
    // The last record of an attached person is the present team's, so the one before it counts: of
    // four records index 2, or index 3 for the unattached. With a single record 1 - 2 wraps to a
    // huge unsigned index, at throws, and Follow writes a token error.
    Team& team = *records.at(records.size() - (person.IsUnattached() ? 1 : 2)).team;
    return {Strings::EscapeMarkup(team.GetDisplayName()), &team};
}

FieldValue ContractYearsLeft(Person& person) {
    if (const auto* driver = dynamic_cast<Driver*>(&person)) return driver->contract.GetYearsLeft();
    const auto* staff = dynamic_cast<StaffMember*>(&person);
    // Someone who is neither driver nor staff leaves the field empty instead of failing.
    if (!staff) return {};
    const int racesAYear = staff->contract.team->championship->GetEventCount();
    // The remaining races are rounded up to whole years: 25 races at 20 a year are 1.25, shown as
    // 2. Without the casts the division would drop the fraction first.
    return Math::CeilToInt(static_cast<float>(staff->contract.remaining) / static_cast<float>(racesAYear));
}

FieldValue ContractValue(Person& person) {
    if (const auto* driver = dynamic_cast<Driver*>(&person)) {
        const DriverContract& contract = driver->contract;
        // The second amount is added once, not for every year: two years at 3,000,000 with 500,000
        // give 6,500,000.
        return GameUtility::FormatCurrencyLong(contract.GetYearsLeft() * contract.GetSeasonTotal() +
                                               contract.secondAmount);
    }
    const auto* staff = dynamic_cast<StaffMember*>(&person);
    return staff ? GameUtility::FormatCurrencyLong(staff->contract.GetRemainingValue()) : "";
}

// Follow picks the table by the type of the owner, through the overloads of FieldsOf; the argument
// itself is not read. Person covers drivers and staff alike, so readers of fields that only one of
// them has must cast.
const FieldTable<Person>& FieldsOf(Person&) {
    using namespace GameUtility;
    using Value = FieldValue;
    // Built on first use and kept. Words split by spaces in one key share a reader. Nickname, Role
    // and Hometown are listed though they show nothing, as an unlisted word would put a token
    // error in the text. BirthYearShort keeps two digits, so 2005 gives 05.
    static const FieldTable<Person> fields = {
        {"Name", [](Person& p) -> Value { return TokenResolver::MakePersonLink(&p, p.name); }},
        {"FirstName", [](Person& p) -> Value { return TokenResolver::MakePersonLink(&p, p.firstName); }},
        {"LastName", [](Person& p) -> Value { return TokenResolver::MakePersonLink(&p, p.lastName); }},
        {"ShortName", [](Person& p) -> Value { return TokenResolver::MakePersonLink(&p, p.displayName); }},
        {"Handle", PersonHandle},
        {"Age", [](Person& p) -> Value { return p.GetAge(); }},
        {"BirthYear", [](Person& p) -> Value { return p.birthDate.Year(); }},
        {"BirthYearShort", [](Person& p) -> Value { return fmt::format("{:02}", p.birthDate.Year() % 100); }},
        {"Nickname Role Hometown", [](Person&) -> Value { return {}; }},

        {"Team", [](Person& p) -> Value { return {p.GetTeam()}; }},
        {"TeamHandle", [](Person& p) -> Value { return TeamHandle(Required(p.GetTeam())); }},
        {"Teammate",
         [](Person& p) -> Value {
             const auto* driver = dynamic_cast<Driver*>(&p);
             // TokenObject is spelled out because the two branches need a common type. For a
             // person who is no driver the path ends without text and without an error.
             return driver ? TokenObject(driver->GetTeammate()) : InertObject{};
         }},
        {"PreviousTeam", PreviousTeam},
        {"Championship", [](Person& p) -> Value { return Required(p.GetTeam()).championship->GetLocalisedName(); }},
        {"YearsLeft", ContractYearsLeft},
        {"SeasonWage", [](Person& p) -> Value { return FormatCurrencyLong(p.GetContract().GetSeasonTotal()); }},
        {"ContractValue", ContractValue},

        {"Wins", [](Person& p) -> Value { return CareerOf(p).GetTotalWins(); }},
        {"Titles", [](Person& p) -> Value { return CareerOf(p).GetTotalTitles(); }},
        {"TopTitles", [](Person& p) -> Value { return CareerOf(p).GetTitlesInTier(kTopTier); }},
        {"SecondTierTitles", [](Person& p) -> Value { return CareerOf(p).GetTitlesInTier(kTopTier + 1); }},
        {"Standing", [](Person& p) -> Value { return GetOrdinalText(AsDriver(p).GetStandingPosition()); }},

        {"Session",
         [](Person&) -> Value {
             return Localisation::GetText(RaceSession::Current().IsRace() ? "Token.Race" : "Token.Qualifying");
         }},
        {"ResultTime",
         [](Person& p) -> Value { return LapTimeText(TokenSources::GetLatestResult(AsDriver(p)).bestLapTime); }},
        {"Position", [](Person& p) -> Value { return CarOf(p).GetPosition(); }},
        {"PositionOrdinal Place", [](Person& p) -> Value { return GetOrdinalText(CarOf(p).GetPosition()); }},
        {"LastLap LastRecordedLap",
         [](Person& p) -> Value { return LapTimeText(Required(CarOf(p).lapTiming->GetLastLap()).lapTime); }},
        {"Tyres", [](Person& p) -> Value { return TyreSet::GetName(CarOf(p).pitState->GetTyres().compound); }},
        {"StintLaps", [](Person& p) -> Value { return Required(CarOf(p).stintLog->GetLastEntry()).laps; }},
    };
    return fields;
}

const FieldTable<Team>& FieldsOf(Team&) {
    // Driver1 and Driver2 are indices 0 and 1 of the team's drivers. They and the championship
    // give an object without text, so a path must go on to one of its fields to show anything.
    static const FieldTable<Team> fields = {
        {"Name", [](Team& team) -> FieldValue { return Strings::EscapeMarkup(team.GetDisplayName()); }},
        {"Handle", [](Team& team) -> FieldValue { return TeamHandle(team); }},
        {"Championship Series", [](Team& team) -> FieldValue { return {team.championship.Get()}; }},
        {"Driver1", [](Team& team) -> FieldValue { return {team.GetDriver(0)}; }},
        {"Driver2", [](Team& team) -> FieldValue { return {team.GetDriver(1)}; }},
        {"Business Base", [](Team&) -> FieldValue { return {}; }},
    };
    return fields;
}

const FieldTable<Sponsor>& FieldsOf(Sponsor&) {
    static const FieldTable<Sponsor> fields = {
        {"Name", [](Sponsor& s) -> FieldValue { return Localisation::GetText(s.GetNameKey()); }},
        {"Business",
         [](Sponsor& s) -> FieldValue { return Localisation::GetText(s.GetDefinition().GetCategoryKey()); }},
        {"Value", [](Sponsor& s) -> FieldValue { return GameUtility::FormatCurrencyLong(s.GetMaximumValue()); }},
        {"Target", [](Sponsor& s) -> FieldValue { return s.GetDefinition().targetPosition; }},
    };
    return fields;
}

const FieldTable<const Circuit>& FieldsOf(const Circuit&) {
    static const FieldTable<const Circuit> fields = {
        {"Name", [](const Circuit& circuit) -> FieldValue { return circuit.GetNameText(); }},
    };
    return fields;
}

const FieldTable<CarPartType>& FieldsOf(CarPartType&) {
    static const FieldTable<CarPartType> fields = {
        {"Name", [](CarPartType& type) -> FieldValue { return "<b>" + Localisation::GetEnumText(type) + "</b>"; }},
    };
    return fields;
}

const FieldTable<Championship>& FieldsOf(Championship&) {
    // Each of these fields is text alone. A path goes on from a championship only by index,
    // through FindIndexedField.
    static const FieldTable<Championship> fields = {
        {"Name", [](Championship& series) -> FieldValue { return series.GetLocalisedName(); }},
        {"ShortName", [](Championship& series) -> FieldValue { return series.GetSecondName(); }},
        {"Initials", [](Championship& series) -> FieldValue { return series.GetThirdName(); }},
        {"Tier", [](Championship& series) -> FieldValue { return series.GetTierText(); }},
    };
    return fields;
}

const FieldTable<const TraitDefinition>& FieldsOf(const TraitDefinition&) {
    using GameUtility::FormatSignedInt;
    using Trait = const TraitDefinition;
    // The contract value change loses its fraction toward zero: 2.9 counts as 2 and -2.9 as -2.
    static const FieldTable<Trait> fields = {
        {"Value1", [](Trait& trait) -> FieldValue { return FormatSignedInt(trait.attributeBonus); }},
        {"Value2", [](Trait& trait) -> FieldValue { return FormatSignedInt(trait.marketabilityBonus); }},
        {"Value3",
         [](Trait& trait) -> FieldValue { return FormatSignedInt(static_cast<int>(trait.contractValueChange)); }},
    };
    return fields;
}

std::optional<TokenObject> FindIndexedField(Team& team, IndexedName field) {
    // An index past the end throws and ends as a token error. A null pointer still counts as
    // found: the path goes on with nothing, and no error is written.
    if (field.name == "Driver") return team.drivers.at(field.index).get();
    return std::nullopt;
}

std::optional<TokenObject> FindIndexedField(Championship& series, IndexedName field) {
    if (field.name == "InStandings") return &TokenSources::GetStandingsDriver(series, field.index);
    if (field.name == "Team") return &TokenSources::GetStandingsTeam(series, field.index);
    return std::nullopt;
}

// Taken for owners without an overload of their own, since a non-template function wins an equal
// match. The nullopt marks the word as unknown, which Follow reports.
std::optional<TokenObject> FindIndexedField(auto&, IndexedName) {
    return std::nullopt;
}

/// Follows one field of whichever object it is given.
struct FieldFollower {
    // std::visit needs a case for every alternative, though ResolveField has already turned an
    // empty object away.
    TokenObject operator()(std::monostate) const { return {}; }
    TokenObject operator()(InertObject) const { return {}; }
    // The pointers are dereferenced unchecked, as ResolveField lets no null through. The label
    // names the kind of object in a token error.
    TokenObject operator()(Person* person) const { return Follow(*person, "Person"); }
    TokenObject operator()(Team* team) const { return Follow(*team, "Team"); }
    TokenObject operator()(Sponsor* sponsor) const { return Follow(*sponsor, "Sponsor"); }
    TokenObject operator()(const Circuit* circuit) const { return Follow(*circuit, "Circuit"); }
    TokenObject operator()(CarPartType type) const { return Follow(type, "Part"); }
    TokenObject operator()(Championship* series) const { return Follow(*series, "Championship"); }
    TokenObject operator()(const TraitDefinition* trait) const { return Follow(*trait, "Trait"); }

    TokenObject Follow(auto& owner, std::string_view label) const {
        // Covers both the lookup and the reader, since either can throw: at for a bad index, a
        // cast for the wrong kind of person.
        try {
            if (field.starts_with('#')) {
                const IndexedName indexed = Tokens::ParseIndexedName(field);
                if (const auto next = FindIndexedField(owner, indexed)) return *next;
                Tokens::AppendTokenError("FieldIndex", indexed.name, builder);
                return {};
            }
            if (const auto* read = FieldsOf(owner).Find(field)) {
                const FieldValue value = (*read)(owner);
                // Appended only after the reader has succeeded, so a failing field leaves no text
                // of its own before the error.
                builder += value.text;
                return value.next;
            }
        } catch (const std::exception& error) {
            // Logged and not rethrown: control falls to the error below, as it does for an unknown
            // word, so the rest of the text can still be worded.
            Tokens::LogFailure(field, error);
        }
        Tokens::AppendTokenError(label, field, builder);
        return {};
    }

    std::string_view field;
    std::string& builder;
};

}  // namespace

TokenObject TokenResolver::ResolveField(const TokenObject& object, std::string_view field, std::string& builder) {
    // Nothing leads to nothing: after a missing object the remaining fields add neither text nor
    // an error.
    return IsNothing(object) ? TokenObject{} : std::visit(FieldFollower{field, builder}, object);
}

}  // namespace undercut
