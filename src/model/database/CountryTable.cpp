/*
 * Holds the fixed list of countries and answers lookups by id, code, position or region, or at
 * random. The rows sit in a constant array, the table keeps a span over it, and lookups hand out
 * pointers or references into that array, so nobody frees them and they stay valid for the whole
 * run. The two TextKeyOf functions turn a country code or a region into a text key; the one for
 * codes goes through the shared GameDatabase, while the one for regions needs no table. Ids start
 * at 1 and positions at 0, so the two must not be mixed.
 */
#include "model/database/CountryTable.h"

#include <stdexcept>

#include "base/RandomUtil.h"
#include "model/database/GameDatabase.h"
#include "model/database/RowSearch.h"

namespace undercut {
namespace {

// clang-format off
constexpr Country kCountries[] = {
    {1, CountryCode::Afghanistan, Region::Asia, "Country.AF", "AF"},
    {2, CountryCode::Albania, Region::Europe, "Country.AL", "AL"},
    {3, CountryCode::Algeria, Region::Africa, "Country.DZ", "DZ"},
    {4, CountryCode::Andorra, Region::Europe, "Country.AD", "AD"},
    {5, CountryCode::Angola, Region::Africa, "Country.AO", "AO"},
    {6, CountryCode::AntiguaAndBarbuda, Region::NorthAmerica, "Country.AG", "AG"},
    {7, CountryCode::Argentina, Region::SouthAmerica, "Country.AR", "AR"},
    {8, CountryCode::Armenia, Region::Europe, "Country.AM", "AM"},
    {9, CountryCode::Aruba, Region::SouthAmerica, "Country.AW", "AW"},
    {10, CountryCode::Australia, Region::Oceania, "Country.AU", "AU"},
    {11, CountryCode::Austria, Region::Europe, "Country.AT", "AT"},
    {12, CountryCode::Azerbaijan, Region::Europe, "Country.AZ", "AZ"},
    {13, CountryCode::Bahamas, Region::NorthAmerica, "Country.BS", "BS"},
    {14, CountryCode::Bahrain, Region::Asia, "Country.BH", "BH"},
    {15, CountryCode::Bangladesh, Region::Asia, "Country.BD", "BD"},
    {16, CountryCode::Barbados, Region::NorthAmerica, "Country.BB", "BB"},
    {17, CountryCode::Belarus, Region::Europe, "Country.BY", "BY"},
    {18, CountryCode::Belgium, Region::Europe, "Country.BE", "BE"},
    {19, CountryCode::Belize, Region::NorthAmerica, "Country.BZ", "BZ"},
    {20, CountryCode::Benin, Region::Africa, "Country.BJ", "BJ"},
    {21, CountryCode::Bhutan, Region::Asia, "Country.BT", "BT"},
    {22, CountryCode::Bolivia, Region::SouthAmerica, "Country.BO", "BO"},
    {23, CountryCode::BosniaAndHerzegovina, Region::Europe, "Country.BA", "BA"},
    {24, CountryCode::Botswana, Region::Africa, "Country.BW", "BW"},
    {25, CountryCode::Brazil, Region::SouthAmerica, "Country.BR", "BR"},
    {26, CountryCode::Brunei, Region::Asia, "Country.BN", "BN"},
    {27, CountryCode::Bulgaria, Region::Europe, "Country.BG", "BG"},
    {28, CountryCode::BurkinaFaso, Region::Africa, "Country.BF", "BF"},
    {29, CountryCode::Myanmar, Region::Asia, "Country.MM", "MM"},
    {30, CountryCode::Burundi, Region::Africa, "Country.BI", "BI"},
    {31, CountryCode::Cambodia, Region::Asia, "Country.KH", "KH"},
    {32, CountryCode::Cameroon, Region::Africa, "Country.CM", "CM"},
    {33, CountryCode::Canada, Region::NorthAmerica, "Country.CA", "CA"},
    {34, CountryCode::CapeVerde, Region::Africa, "Country.CV", "CV"},
    {35, CountryCode::CaymanIslands, Region::NorthAmerica, "Country.KY", "KY"},
    {36, CountryCode::CentralAfricanRepublic, Region::Africa, "Country.CF", "CF"},
    {37, CountryCode::Chad, Region::Africa, "Country.TD", "TD"},
    {38, CountryCode::Chile, Region::SouthAmerica, "Country.CL", "CL"},
    {39, CountryCode::China, Region::Asia, "Country.CN", "CN"},
    {40, CountryCode::Colombia, Region::SouthAmerica, "Country.CO", "CO"},
    {41, CountryCode::Comoros, Region::Africa, "Country.KM", "KM"},
    {42, CountryCode::CongoBrazzaville, Region::Africa, "Country.CG", "CG"},
    {43, CountryCode::CongoKinshasa, Region::Africa, "Country.CD", "CD"},
    {44, CountryCode::CostaRica, Region::NorthAmerica, "Country.CR", "CR"},
    {45, CountryCode::Croatia, Region::Europe, "Country.HR", "HR"},
    {46, CountryCode::Cuba, Region::NorthAmerica, "Country.CU", "CU"},
    {47, CountryCode::Cyprus, Region::Europe, "Country.CY", "CY"},
    {48, CountryCode::Czechia, Region::Europe, "Country.CZ", "CZ"},
    {49, CountryCode::Denmark, Region::Europe, "Country.DK", "DK"},
    {50, CountryCode::Djibouti, Region::Africa, "Country.DJ", "DJ"},
    {51, CountryCode::Dominica, Region::NorthAmerica, "Country.DM", "DM"},
    {52, CountryCode::DominicanRepublic, Region::NorthAmerica, "Country.DO", "DO"},
    {53, CountryCode::TimorLeste, Region::Asia, "Country.TL", "TL"},
    {54, CountryCode::Ecuador, Region::SouthAmerica, "Country.EC", "EC"},
    {55, CountryCode::Egypt, Region::Africa, "Country.EG", "EG"},
    {56, CountryCode::ElSalvador, Region::NorthAmerica, "Country.SV", "SV"},
    {57, CountryCode::EquatorialGuinea, Region::Africa, "Country.GQ", "GQ"},
    {58, CountryCode::Eritrea, Region::Africa, "Country.ER", "ER"},
    {59, CountryCode::Estonia, Region::Europe, "Country.EE", "EE"},
    {60, CountryCode::Ethiopia, Region::Africa, "Country.ET", "ET"},
    {61, CountryCode::FaroeIslands, Region::Europe, "Country.FO", "FO"},
    {62, CountryCode::Fiji, Region::Oceania, "Country.FJ", "FJ"},
    {63, CountryCode::Finland, Region::Europe, "Country.FI", "FI"},
    {64, CountryCode::France, Region::Europe, "Country.FR", "FR"},
    {65, CountryCode::FrenchGuiana, Region::SouthAmerica, "Country.GF", "GF"},
    {66, CountryCode::Gabon, Region::Africa, "Country.GA", "GA"},
    {67, CountryCode::Gambia, Region::Africa, "Country.GM", "GM"},
    {68, CountryCode::Georgia, Region::Europe, "Country.GE", "GE"},
    {69, CountryCode::Germany, Region::Europe, "Country.DE", "DE"},
    {70, CountryCode::Ghana, Region::Africa, "Country.GH", "GH"},
    {71, CountryCode::Greece, Region::Europe, "Country.GR", "GR"},
    {72, CountryCode::Grenada, Region::NorthAmerica, "Country.GD", "GD"},
    {73, CountryCode::Guam, Region::Oceania, "Country.GU", "GU"},
    {74, CountryCode::Guatemala, Region::NorthAmerica, "Country.GT", "GT"},
    {75, CountryCode::Guinea, Region::Africa, "Country.GN", "GN"},
    {76, CountryCode::GuineaBissau, Region::Africa, "Country.GW", "GW"},
    {77, CountryCode::Guyana, Region::SouthAmerica, "Country.GY", "GY"},
    {78, CountryCode::Haiti, Region::NorthAmerica, "Country.HT", "HT"},
    {79, CountryCode::Honduras, Region::NorthAmerica, "Country.HN", "HN"},
    {80, CountryCode::HongKong, Region::Asia, "Country.HK", "HK"},
    {81, CountryCode::Hungary, Region::Europe, "Country.HU", "HU"},
    {82, CountryCode::Iceland, Region::Europe, "Country.IS", "IS"},
    {83, CountryCode::India, Region::Asia, "Country.IN", "IN"},
    {84, CountryCode::Indonesia, Region::Asia, "Country.ID", "ID"},
    {85, CountryCode::Iran, Region::Asia, "Country.IR", "IR"},
    {86, CountryCode::Iraq, Region::Asia, "Country.IQ", "IQ"},
    {87, CountryCode::Ireland, Region::Europe, "Country.IE", "IE"},
    {88, CountryCode::Israel, Region::Asia, "Country.IL", "IL"},
    {89, CountryCode::Italy, Region::Europe, "Country.IT", "IT"},
    {90, CountryCode::CoteDIvoire, Region::Africa, "Country.CI", "CI"},
    {91, CountryCode::Jamaica, Region::NorthAmerica, "Country.JM", "JM"},
    {92, CountryCode::Japan, Region::Asia, "Country.JP", "JP"},
    {93, CountryCode::Jordan, Region::Asia, "Country.JO", "JO"},
    {94, CountryCode::Kazakhstan, Region::Asia, "Country.KZ", "KZ"},
    {95, CountryCode::Kenya, Region::Africa, "Country.KE", "KE"},
    {96, CountryCode::Kiribati, Region::Oceania, "Country.KI", "KI"},
    {97, CountryCode::Kuwait, Region::Asia, "Country.KW", "KW"},
    {98, CountryCode::Kyrgyzstan, Region::Asia, "Country.KG", "KG"},
    {99, CountryCode::Laos, Region::Asia, "Country.LA", "LA"},
    {100, CountryCode::Latvia, Region::Europe, "Country.LV", "LV"},
    {101, CountryCode::Lebanon, Region::Asia, "Country.LB", "LB"},
    {102, CountryCode::Lesotho, Region::Africa, "Country.LS", "LS"},
    {103, CountryCode::Liberia, Region::Africa, "Country.LR", "LR"},
    {104, CountryCode::Libya, Region::Africa, "Country.LY", "LY"},
    {105, CountryCode::Liechtenstein, Region::Europe, "Country.LI", "LI"},
    {106, CountryCode::Lithuania, Region::Europe, "Country.LT", "LT"},
    {107, CountryCode::Luxembourg, Region::Europe, "Country.LU", "LU"},
    {108, CountryCode::NorthMacedonia, Region::Europe, "Country.MK", "MK"},
    {109, CountryCode::Madagascar, Region::Africa, "Country.MG", "MG"},
    {110, CountryCode::Malawi, Region::Africa, "Country.MW", "MW"},
    {111, CountryCode::Malaysia, Region::Asia, "Country.MY", "MY"},
    {112, CountryCode::Maldives, Region::Asia, "Country.MV", "MV"},
    {113, CountryCode::Mali, Region::Africa, "Country.ML", "ML"},
    {114, CountryCode::Malta, Region::Europe, "Country.MT", "MT"},
    {115, CountryCode::MarshallIslands, Region::Oceania, "Country.MH", "MH"},
    {116, CountryCode::Mauritania, Region::Africa, "Country.MR", "MR"},
    {117, CountryCode::Mauritius, Region::Africa, "Country.MU", "MU"},
    {118, CountryCode::Mexico, Region::NorthAmerica, "Country.MX", "MX"},
    {119, CountryCode::Micronesia, Region::Oceania, "Country.FM", "FM"},
    {120, CountryCode::Moldova, Region::Europe, "Country.MD", "MD"},
    {121, CountryCode::Monaco, Region::Europe, "Country.MC", "MC"},
    {122, CountryCode::Mongolia, Region::Asia, "Country.MN", "MN"},
    {123, CountryCode::Montenegro, Region::Europe, "Country.ME", "ME"},
    {124, CountryCode::Montserrat, Region::NorthAmerica, "Country.MS", "MS"},
    {125, CountryCode::Morocco, Region::Africa, "Country.MA", "MA"},
    {126, CountryCode::Mozambique, Region::Africa, "Country.MZ", "MZ"},
    {127, CountryCode::Namibia, Region::Africa, "Country.NA", "NA"},
    {128, CountryCode::Nauru, Region::Oceania, "Country.NR", "NR"},
    {129, CountryCode::Nepal, Region::Asia, "Country.NP", "NP"},
    {130, CountryCode::Netherlands, Region::Europe, "Country.NL", "NL"},
    {131, CountryCode::NewCaledonia, Region::Oceania, "Country.NC", "NC"},
    {132, CountryCode::NewZealand, Region::Oceania, "Country.NZ", "NZ"},
    {133, CountryCode::Nicaragua, Region::NorthAmerica, "Country.NI", "NI"},
    {134, CountryCode::Niger, Region::Africa, "Country.NE", "NE"},
    {135, CountryCode::Nigeria, Region::Africa, "Country.NG", "NG"},
    {136, CountryCode::Niue, Region::Oceania, "Country.NU", "NU"},
    {137, CountryCode::NorthKorea, Region::Asia, "Country.KP", "KP"},
    {138, CountryCode::Norway, Region::Europe, "Country.NO", "NO"},
    {139, CountryCode::Oman, Region::Asia, "Country.OM", "OM"},
    {140, CountryCode::Pakistan, Region::Asia, "Country.PK", "PK"},
    {141, CountryCode::Palau, Region::Oceania, "Country.PW", "PW"},
    {142, CountryCode::Panama, Region::NorthAmerica, "Country.PA", "PA"},
    {143, CountryCode::PapuaNewGuinea, Region::Oceania, "Country.PG", "PG"},
    {144, CountryCode::Paraguay, Region::SouthAmerica, "Country.PY", "PY"},
    {145, CountryCode::Peru, Region::SouthAmerica, "Country.PE", "PE"},
    {146, CountryCode::Philippines, Region::Asia, "Country.PH", "PH"},
    {147, CountryCode::Poland, Region::Europe, "Country.PL", "PL"},
    {148, CountryCode::Portugal, Region::Europe, "Country.PT", "PT"},
    {149, CountryCode::PuertoRico, Region::NorthAmerica, "Country.PR", "PR"},
    {150, CountryCode::Qatar, Region::Asia, "Country.QA", "QA"},
    {151, CountryCode::Romania, Region::Europe, "Country.RO", "RO"},
    {152, CountryCode::Russia, Region::Europe, "Country.RU", "RU"},
    {153, CountryCode::Rwanda, Region::Africa, "Country.RW", "RW"},
    {154, CountryCode::StKittsAndNevis, Region::NorthAmerica, "Country.KN", "KN"},
    {155, CountryCode::StLucia, Region::NorthAmerica, "Country.LC", "LC"},
    {156, CountryCode::StVincentAndTheGrenadines, Region::NorthAmerica, "Country.VC", "VC"},
    {157, CountryCode::Samoa, Region::Oceania, "Country.WS", "WS"},
    {158, CountryCode::SanMarino, Region::Europe, "Country.SM", "SM"},
    {159, CountryCode::SaoTomeAndPrincipe, Region::Africa, "Country.ST", "ST"},
    {160, CountryCode::SaudiArabia, Region::Asia, "Country.SA", "SA"},
    {161, CountryCode::Senegal, Region::Africa, "Country.SN", "SN"},
    {162, CountryCode::Serbia, Region::Europe, "Country.RS", "RS"},
    {163, CountryCode::Seychelles, Region::Africa, "Country.SC", "SC"},
    {164, CountryCode::SierraLeone, Region::Africa, "Country.SL", "SL"},
    {165, CountryCode::Singapore, Region::Asia, "Country.SG", "SG"},
    {166, CountryCode::Slovakia, Region::Europe, "Country.SK", "SK"},
    {167, CountryCode::Slovenia, Region::Europe, "Country.SI", "SI"},
    {168, CountryCode::SolomonIslands, Region::Oceania, "Country.SB", "SB"},
    {169, CountryCode::Somalia, Region::Africa, "Country.SO", "SO"},
    {170, CountryCode::SouthAfrica, Region::Africa, "Country.ZA", "ZA"},
    {171, CountryCode::SouthKorea, Region::Asia, "Country.KR", "KR"},
    {172, CountryCode::SouthSudan, Region::Africa, "Country.SS", "SS"},
    {173, CountryCode::Spain, Region::Europe, "Country.ES", "ES"},
    {174, CountryCode::SriLanka, Region::Asia, "Country.LK", "LK"},
    {175, CountryCode::Sudan, Region::Africa, "Country.SD", "SD"},
    {176, CountryCode::Suriname, Region::SouthAmerica, "Country.SR", "SR"},
    {177, CountryCode::Eswatini, Region::Africa, "Country.SZ", "SZ"},
    {178, CountryCode::Sweden, Region::Europe, "Country.SE", "SE"},
    {179, CountryCode::Switzerland, Region::Europe, "Country.CH", "CH"},
    {180, CountryCode::Syria, Region::Asia, "Country.SY", "SY"},
    {181, CountryCode::Tajikistan, Region::Asia, "Country.TJ", "TJ"},
    {182, CountryCode::Tanzania, Region::Africa, "Country.TZ", "TZ"},
    {183, CountryCode::Thailand, Region::Asia, "Country.TH", "TH"},
    {184, CountryCode::Togo, Region::Africa, "Country.TG", "TG"},
    {185, CountryCode::Tonga, Region::Oceania, "Country.TO", "TO"},
    {186, CountryCode::TrinidadAndTobago, Region::NorthAmerica, "Country.TT", "TT"},
    {187, CountryCode::Tunisia, Region::Africa, "Country.TN", "TN"},
    {188, CountryCode::Turkey, Region::Asia, "Country.TR", "TR"},
    {189, CountryCode::Turkmenistan, Region::Asia, "Country.TM", "TM"},
    {190, CountryCode::Tuvalu, Region::Oceania, "Country.TV", "TV"},
    {191, CountryCode::Uganda, Region::Africa, "Country.UG", "UG"},
    {192, CountryCode::UnitedKingdom, Region::Europe, "Country.GB", "GB"},
    {193, CountryCode::Ukraine, Region::Europe, "Country.UA", "UA"},
    {194, CountryCode::UnitedArabEmirates, Region::Asia, "Country.AE", "AE"},
    {195, CountryCode::UnitedStates, Region::NorthAmerica, "Country.US", "US"},
    {196, CountryCode::Uruguay, Region::SouthAmerica, "Country.UY", "UY"},
    {197, CountryCode::Uzbekistan, Region::Asia, "Country.UZ", "UZ"},
    {198, CountryCode::Vanuatu, Region::Oceania, "Country.VU", "VU"},
    {199, CountryCode::VaticanCity, Region::Europe, "Country.VA", "VA"},
    {200, CountryCode::Venezuela, Region::SouthAmerica, "Country.VE", "VE"},
    {201, CountryCode::Vietnam, Region::Asia, "Country.VN", "VN"},
    {202, CountryCode::WallisAndFutuna, Region::Oceania, "Country.WF", "WF"},
    {203, CountryCode::Yemen, Region::Asia, "Country.YE", "YE"},
    {204, CountryCode::Zambia, Region::Africa, "Country.ZM", "ZM"},
    {205, CountryCode::Zimbabwe, Region::Africa, "Country.ZW", "ZW"},
};
// clang-format on

}  // namespace

// Goes through GameDatabase::Get, so the first call may build all the tables. It must therefore
// not be called from the constructor of a table in the database: that would enter the
// initialisation of the static in Get a second time, which is undefined behaviour.
// CountryCode::Japan finds the row with id 92 and gives "Country.JP".
std::string_view TextKeyOf(CountryCode code) {
    const Country* country = GameDatabase::Get().countryTable.FindByCode(code);
    // A code without a row gets a key too, so the caller need not test for a missing country.
    // Either way the view points into a string literal and stays valid after the call.
    return country ? country->nameKey : "Country.Unknown";
}

// Gives "Region." plus the enumerator's name, from a switch rather than a table, so it works
// before the database is built. A region added to the enum needs a case here, a text under its key
// and a higher kRegionCount.
std::string_view TextKeyOf(Region region) {
    // Having no default case lets compilers that check switches over enums warn when a new region
    // has no case; a default would silence that warning.
    switch (region) {
        case Region::Africa: return "Region.Africa";
        case Region::Asia: return "Region.Asia";
        case Region::Europe: return "Region.Europe";
        case Region::NorthAmerica: return "Region.NorthAmerica";
        case Region::Oceania: return "Region.Oceania";
        case Region::SouthAmerica: return "Region.SouthAmerica";
    }
    // Reached by a value that is no enumerator, which an enum class can hold after a cast:
    // static_cast<Region>(6) comes out here, while 0..5 each return above. Without this line such
    // a value would run off the end of the function, which is undefined behaviour.
    return "Region.Unknown";
}

// The span only refers to kCountries and copies no rows. The array has static storage, so it
// outlives the table. A copied CountryTable gives out pointers to the same rows, so two Country
// pointers can be compared by address.
CountryTable::CountryTable() : countries(kCountries) {}

// The draw is over rows, not regions, so a region with few countries comes up less often: South
// America has 14 of the 205 rows. The table is never empty, so a reference can be returned.
const Country& CountryTable::GetRandom() const {
    // Range leaves out its upper bound, so passing the size gives positions 0..204. Passing the
    // size minus one would make Zimbabwe, the last row, impossible to draw. The cast is there
    // because size() is unsigned.
    return countries[RandomUtil::Range(0, static_cast<int>(countries.size()))];
}

// Takes a position, not an id: 0 is Afghanistan with id 1, 204 is Zimbabwe with id 205, and 205
// gives null. Use FindById for a stored id, even though position is id minus one now, since a row
// inserted in the middle with a new id would shift the positions after it.
const Country* CountryTable::GetByIndex(int index) const {
    // This has to come before the next line, whose test looks at the upper end only: -1 is less
    // than 205, so without the throw it would form a pointer before the first row. A span's
    // operator[] promises no check of its own.
    if (index < 0) throw std::out_of_range("Negative country index");
    // std::ssize gives a signed size, so both sides of the comparison are signed. Null past the
    // end lets a caller step through positions until the rows run out.
    return index < std::ssize(countries) ? &countries[index] : nullptr;
}

// Matches the id field whatever the row's position. Ids start at 1, so 0 belongs to no row, and
// they are unique, so at most one row can match. Giving a country another id would make existing
// saves point at the wrong one.
const Country* CountryTable::FindById(int id) const {
    return FindRow(countries, &Country::id, id);
}

// TextKeyOf tests the result for null before reading it, and other callers should do the same:
// nothing here forces each CountryCode to have a row. A code appears in one row only, so the order
// of the rows does not affect the answer.
const Country* CountryTable::FindByCode(CountryCode code) const {
    return FindRow(countries, &Country::code, code);
}

// Walks the whole table, so matches come out in id order. For Region::SouthAmerica that is 14
// rows, from Argentina (7), Aruba (9) and Bolivia (22) to Venezuela (200). Id order is not quite
// alphabetical: Myanmar is 29, between Burkina Faso and Burundi, so a list to be read by name
// needs its own sort.
std::vector<const Country*> CountryTable::FindAllByRegion(Region region) const {
    // Built afresh on each call, so a caller may sort or trim it without touching the table. It
    // stays empty if no row has the region.
    std::vector<const Country*> found;
    // The loop variable has to be a reference: with a copy, the address pushed below would be that
    // of a local that is gone after the step, and the list would hold dangling pointers.
    for (const Country& country : countries) {
        // A country counts for the one region written in its row, even where it could be placed
        // otherwise: Turkey is in Asia, Cyprus and Georgia are in Europe, and Aruba is in South
        // America while Trinidad and Tobago is in North America.
        if (country.region == region) found.push_back(&country);
    }
    return found;
}

}  // namespace undercut
