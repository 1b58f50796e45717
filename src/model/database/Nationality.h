#pragma once

#include <string>
#include <string_view>

#include "model/database/CountryTable.h"

namespace undercut {

class Archive;

/// The country that a person belongs to. Two nationalities are equal when they name the same country.
class Nationality {
public:
    /// Starts as the first country of the table.
    Nationality();

    void Set(const Country& newCountry) { country = &newCountry; }
    /// Throws for a code that no country has.
    void Set(CountryCode code);

    const Country& GetCountry() const { return *country; }
    int GetCountryId() const { return country->id; }
    CountryCode GetCode() const { return country->code; }
    Region GetRegion() const { return country->region; }
    /// The country's name in the current language.
    std::string GetName() const;
    static std::string_view GetRegionKey(Region region) { return TextKeyOf(region); }

    bool operator==(const Nationality& other) const = default;
    /// Orders by name in the current language: negative, zero or positive.
    int CompareTo(const Nationality& other) const;
    int GetHashCode() const { return country->id; }

    void Serialise(Archive& archive);

private:
    const Country* country;
};

}  // namespace undercut
