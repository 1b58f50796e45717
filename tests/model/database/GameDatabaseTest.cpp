/*
 * Checks the game's data tables against themselves and against the code that reads them: counts,
 * unique ids, references between tables, value ranges and texts. Most tests walk the rows of the
 * shared GameDatabase and name the failing row through a trace or a streamed key. The later tests
 * cover row lookup, saving a nationality by its id, and the name lists that countries draw from.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Resources.h"
#include "model/car/CarPartType.h"
#include "model/car/TeamCars.h"
#include "model/database/GameDatabase.h"
#include "model/database/NameGenerator.h"
#include "model/database/Nationality.h"
#include "model/people/Portrait.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/circuits/Circuit.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

TEST(GameDatabaseTest, EveryTeamHasTwoDriversALiveryAndAFullSetOfParts) {
    const GameDatabase& database = GameDatabase::Get();
    ASSERT_EQ(database.teamDefinitionTable.rows.size(), 30u);
    for (const TeamDefinition& team : database.teamDefinitionTable.rows) {
        SCOPED_TRACE(team.nameKey);
        EXPECT_TRUE(database.texturePathTable.GetPath(team.textureId));
        // Counts by the teamId member of the rows, so drivers may stand in any order in the table.
        EXPECT_EQ(std::ranges::count(database.driverTemplateTable.rows, team.id, &DriverTemplate::teamId), 2);
        // A multiset keeps duplicates and iterates in ascending order. The exact match below
        // therefore asks for two parts of each type from 0 to 5, whatever the order of a team's
        // seeds; a missing, third or unknown part changes the sequence and fails.
        std::multiset<int> partTypes;
        for (const CarPartSeed& seed : database.carPartSeedTable.seeds) {
            if (seed.teamId == team.id) partTypes.insert(seed.partType);
        }
        EXPECT_THAT(partTypes, testing::ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5));
    }
}

TEST(GameDatabaseTest, EveryKeyThatATableNamesHasAText) {
    const GameDatabase& database = GameDatabase::Get();
    // Keys from three tables are gathered first, so that a single check covers them and prints the
    // key that has no text.
    std::vector<std::string_view> keys;
    for (const Country& country : database.countryTable.countries) {
        keys.insert(keys.end(), {TextKeyOf(country.code), TextKeyOf(country.region)});
    }
    for (const TeamDefinition& team : database.teamDefinitionTable.rows) keys.push_back(team.nameKey);
    for (const CircuitDefinition& circuit : database.circuitTable.rows) keys.push_back(TextKeyOf(circuit.nameEnum));
    for (const std::string_view key : keys) EXPECT_NE(Localisation::GetEntry(key).text, "") << key;
}

TEST(GameDatabaseTest, EveryCrossReferenceResolves) {
    const GameDatabase& database = GameDatabase::Get();
    // Team ids are collected before drivers and parts are checked, because both are looked up in
    // this set afterwards.
    std::set<int> teamIds;
    for (const TeamDefinition& team : database.teamDefinitionTable.rows) {
        // The second member of insert's result is false when the id is already in the set, so a
        // duplicate id fails here.
        EXPECT_TRUE(teamIds.insert(team.id).second) << team.nameKey;
        EXPECT_TRUE(database.countryTable.FindByCode(team.countryCode)) << team.nameKey;
    }
    std::set<int> driverIds;
    int freeDrivers = 0;
    for (const DriverTemplate& driver : database.driverTemplateTable.rows) {
        SCOPED_TRACE(driver.lastName);
        EXPECT_TRUE(driverIds.insert(driver.id).second);
        EXPECT_TRUE(database.countryTable.FindByCode(driver.countryCode));
        // A driver without a team is counted instead of looked up, since the marker is not
        // expected among the team ids.
        if (driver.teamId == DriverTemplate::kNoTeam) {
            ++freeDrivers;
        } else {
            EXPECT_TRUE(teamIds.contains(driver.teamId));
        }
    }
    EXPECT_EQ(freeDrivers, 18);
    for (const CarPartSeed& seed : database.carPartSeedTable.seeds) EXPECT_TRUE(teamIds.contains(seed.teamId));
    for (const CircuitDefinition& circuit : database.circuitTable.rows) {
        EXPECT_TRUE(database.countryTable.FindByCode(circuit.countryCode)) << circuit.id;
    }
    std::set<int> authorIds;
    for (const FeedAuthor& author : database.feedAuthorTable.rows) EXPECT_TRUE(authorIds.insert(author.id).second);
    for (const int id : authorIds) EXPECT_EQ(database.feedAuthorTable.FindById(id)->id, id);
}

// The creation steps clamp what they copy, so a slip in a row would go unseen in play.
TEST(GameDatabaseTest, EveryRowKeepsToTheRangesThatItsReadersRelyOn) {
    const GameDatabase& database = GameDatabase::Get();
    // Both bounds are inclusive. The three parameters are deduced separately, so a value can be
    // tested against bounds of another type.
    const auto inRange = [](auto value, auto lowest, auto highest) { return value >= lowest && value <= highest; };
    for (const DriverTemplate& driver : database.driverTemplateTable.rows) {
        SCOPED_TRACE(driver.lastName);
        // The current value is bounded by its own potential, and the potential by 20: 12/15
        // passes, while 16/15 and 12/21 fail.
        for (const auto [value, potential] : driver.attributes) {
            EXPECT_TRUE(inRange(value, 1, potential) && potential <= 20) << value << "/" << potential;
        }
        EXPECT_TRUE(inRange(driver.marketability, 0, 3) && inRange(driver.secondValue, 0, 100));
        EXPECT_TRUE(inRange(driver.contractRating, 1, 3));
        // The face is copied as it stands and drawn from the drivers' own hair styles and shades.
        const auto [tone, facialHair, hairStyle, hairColour, variant, accessory] = driver.portraitParts;
        EXPECT_TRUE(inRange(tone, 0, 5) && inRange(facialHair, 0, 11) && inRange(hairColour, 0, 11));
        // Styles are indexed from 0 and their number depends on the driver's gender, so the
        // highest valid index is the count less one.
        EXPECT_TRUE(inRange(hairStyle, 0, Portrait::GetDriverHairStyleCount(driver.gender) - 1));
        EXPECT_TRUE(inRange(variant, 0, 1) && inRange(accessory, 0, 4));
        if (driver.teamId == DriverTemplate::kNoTeam) {
            // Drivers without a team must carry 0 here, so a leftover year on such a row fails.
            EXPECT_EQ(driver.contractEndYear, 0);
        } else {
            EXPECT_TRUE(inRange(driver.contractEndYear, 2018, 2019));  // A career starts in 2017.
        }
    }

    for (const TeamDefinition& team : database.teamDefinitionTable.rows) {
        SCOPED_TRACE(team.nameKey);
        for (const int type : team.partPriority) EXPECT_TRUE(inRange(type, 0, kCarPartTypeCount - 1));
        // Using productionMax as the upper bound checks the order of the pair as well: 3 to 5
        // passes, 5 to 3 fails.
        EXPECT_TRUE(inRange(team.productionMin, 0, team.productionMax) && inRange(team.rating, 0.0f, 1.0f));
    }
    // Seeds are read in neighbouring pairs, one for each car of a team. Rows 0 and 1 must agree on
    // team and part type, and so must the pairs after them; a row inserted or dropped in the
    // middle shifts the later pairs and shows up here.
    for (int row = 0; row < Count(database.carPartSeedTable.seeds); row += TeamCars::kCarCount) {
        const CarPartSeed& first = At(database.carPartSeedTable.seeds, row);
        const CarPartSeed& second = At(database.carPartSeedTable.seeds, row + 1);
        EXPECT_TRUE(first.teamId == second.teamId && first.partType == second.partType) << "seed row " << row;
        EXPECT_TRUE(inRange(first.condition, 0, 100) && inRange(second.condition, 0, 100)) << "seed row " << row;
    }
    for (const ColourPaletteEntry& entry : database.colourPaletteTable.entries) {
        EXPECT_TRUE(inRange(entry.red, 0, 255) && inRange(entry.green, 0, 255) && inRange(entry.blue, 0, 255));
    }
}

// The circuit list steps through a venue's layouts by their numbers, and every layout speaks for its venue.
TEST(GameDatabaseTest, EveryVenueNumbersItsLayoutsInOrderAndOffersThreeSlickTyres) {
    // Rows are grouped by venue in the order in which the table lists them, and that order is what
    // the numbering check below relies on. The pointers refer to the database's own rows.
    std::map<Venue, std::vector<const CircuitDefinition*>> layouts;
    std::set<int> ids;
    for (const CircuitDefinition& row : GameDatabase::Get().circuitTable.rows) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(ids.insert(row.id).second);
        layouts[row.nameEnum].push_back(&row);
        EXPECT_TRUE(std::ranges::all_of(row.ratings, [](int rating) { return rating >= 0 && rating <= 3; }));
        EXPECT_TRUE(row.firstCharacteristic >= 0 && row.firstCharacteristic <= 4);
        EXPECT_TRUE(row.secondCharacteristic >= 0 && row.secondCharacteristic <= 4);
        EXPECT_TRUE(row.incidentChance >= 0 && row.incidentChance <= 1 && row.stoppageChance >= 0 &&
                    row.stoppageChance <= 1);
        // The dry compounds are asked of a Circuit bound to the row, so the check goes through the
        // same getters that a circuit offers to its users.
        Circuit circuit;
        circuit.Bind(row);
        const std::set dry{circuit.GetFirstOptionCompound(), circuit.GetSecondOptionCompound(),
                           circuit.GetThirdOptionCompound()};
        // A set drops duplicates, so a size of 3 means that the three options differ from one
        // another.
        EXPECT_EQ(dry.size(), 3u);
        for (const TyreCompoundType compound : dry) EXPECT_EQ(TyreSet::GetTreadType(compound), TyreTread::Slick);
    }
    // The map holds just the venues that occur in the table, so a venue without any layout makes
    // it too small.
    EXPECT_EQ(layouts.size(), static_cast<size_t>(kVenueCount));
    for (const auto& [venue, rows] : layouts) {
        SCOPED_TRACE(TextKeyOf(venue));
        for (int variant = 0; variant < Count(rows); ++variant) {
            const CircuitDefinition& row = *At(rows, variant);
            // The variant must equal the row's place within its venue: 0, 1, 2 and so on. A gap, a
            // repeat or two swapped rows fails.
            EXPECT_EQ(row.variant, variant);
            // The venue's first row is the reference for the shared names and the country; for
            // variant 0 the row is compared with itself.
            EXPECT_EQ(row.venueName, rows.front()->venueName);
            EXPECT_EQ(row.imageName, rows.front()->imageName);
            EXPECT_EQ(row.sceneName, rows.front()->sceneName);
            EXPECT_EQ(row.countryCode, rows.front()->countryCode);
        }
    }
}

TEST(GameDatabaseTest, FindsRowsByIdRatherThanPosition) {
    const GameDatabase& database = GameDatabase::Get();
    // Id 47 sits at index 9, so treating the id as a position would miss it. Comparing addresses
    // also proves that the lookup returns the table's own row.
    EXPECT_EQ(database.circuitTable.FindById(47), &database.circuitTable.rows[9]);
    EXPECT_EQ(database.circuitTable.FindById(50), nullptr);
    EXPECT_EQ(database.countryTable.FindById(192)->code, CountryCode::UnitedKingdom);
    // The two bad indices end differently: 205 gives null, whereas a negative index throws.
    EXPECT_EQ(database.countryTable.GetByIndex(205), nullptr);
    EXPECT_THROW(database.countryTable.GetByIndex(-1), std::out_of_range);
    EXPECT_EQ(database.countryTable.FindAllByRegion(Region::SouthAmerica).size(), 14u);
    EXPECT_THROW(database.colourPaletteTable.GetColour(-1), std::out_of_range);
}

TEST(NationalityTest, IsEqualByCountryAndSurvivesSavingByItsId) {
    Nationality saved;
    saved.Set(CountryCode::Brazil);
    Nationality loaded;
    EXPECT_NE(loaded, saved);

    std::string json = Archive::Write(saved);
    Archive::Read(json, loaded);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loaded.GetHashCode(), saved.GetHashCode());
    // Swaps the saved id 25 for 999, which loading must refuse with an ArchiveError. The
    // replacement alters json itself, so this has to come after the good read.
    EXPECT_THROW(Archive::Read(json.replace(json.find("25"), 2, "999"), loaded), ArchiveError);
}

TEST(NameGeneratorTest, EveryCountryDrawsFromAListWithEnoughNames) {
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail by chance from
    // one run to the next.
    Random::SeedAll(1);
    std::multiset<std::string_view> british;
    for (int draw = 0; draw < 1000; ++draw) british.insert(NameGenerator::GetNameListKey(CountryCode::UnitedKingdom));
    // The country's own list should come up in about a quarter of 1000 draws; 200 to 300 is
    // accepted.
    EXPECT_NEAR(british.count("united-kingdom"), 250, 50);

    // The British draws go in first because that country has several lists, which the single draw
    // for each country below could not be relied on to reach.
    std::set<std::string_view> lists(british.begin(), british.end());
    for (const Country& country : GameDatabase::Get().countryTable.countries) {
        lists.insert(NameGenerator::GetNameListKey(country.code));
    }
    EXPECT_EQ(lists.size(), 26u);
    for (const std::string_view name : lists) {
        const auto list = NameListAsset::Parse(Resources::LoadText("names/" + std::string(name) + ".txt").value());
        // Last names are multiplied by the shorter of the two first-name lists, so both genders
        // have enough combinations: 30 last names with 17 first names give 510 and pass, 25 with
        // 20 give exactly 500 and fail.
        EXPECT_GT(list.lastNames.size() * std::min(list.maleNames.size(), list.femaleNames.size()), 500u) << name;
    }
}

}  // namespace
}  // namespace undercut
