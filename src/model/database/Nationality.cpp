/*
 * Ties a person to a row of the country table by pointer. The row belongs to the game database,
 * which must be filled before the first Nationality is made, since the constructor takes the
 * table's front row.
 */
#include "model/database/Nationality.h"

#include "base/Archive.h"
#include "model/database/GameDatabase.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"

namespace undercut {

Nationality::Nationality() : country(&GameDatabase::Get().countryTable.countries.front()) {}

void Nationality::Set(CountryCode code) {
    Set(Required(GameDatabase::Get().countryTable.FindByCode(code)));
}

std::string Nationality::GetName() const {
    return Localisation::GetRawText(country->nameKey);
}

int Nationality::CompareTo(const Nationality& other) const {
    return GameUtility::CompareText(GetName(), other.GetName());
}

void Nationality::Serialise(Archive& archive) {
    // The id is saved in place of the pointer, which means nothing in another run. An unknown id
    // is turned down here because the getters follow the pointer without a null test.
    archive.Mapped("countryId", country, &Country::id, [&](int id) {
        const Country* found = GameDatabase::Get().countryTable.FindById(id);
        archive.Require(found != nullptr, "no country has this id");
        return found;
    });
}

}  // namespace undercut
