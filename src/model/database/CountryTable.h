#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/database/CountryCode.h"

namespace undercut {

/// The part of the world that groups countries in the picker and steers portraits.
enum class Region { Africa = 0, Asia = 1, Europe = 2, NorthAmerica = 3, Oceania = 4, SouthAmerica = 5 };
inline constexpr int kRegionCount = 6;

std::string_view TextKeyOf(Region region);

/// One country that a person, team or venue can belong to.
struct Country {
    int id;  // 1..205; this is what a saved game keeps.
    CountryCode code;
    Region region;
    std::string_view nameKey;
    std::string_view isoCode;  // Two capitals, ISO 3166.
};

/// The 205 countries, in id order.
class CountryTable {
public:
    CountryTable();

    const Country& GetRandom() const;
    /// Null past the end; a negative index throws.
    const Country* GetByIndex(int index) const;
    const Country* FindById(int id) const;
    const Country* FindByCode(CountryCode code) const;
    std::vector<const Country*> FindAllByRegion(Region region) const;

    std::span<const Country> countries;
};

}  // namespace undercut
