#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "base/Archive.h"
#include "base/Random.h"
#include "base/Resources.h"
#include "model/database/GameDatabase.h"
#include "model/database/NameGenerator.h"
#include "model/database/Nationality.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

TEST(GameDatabaseTest, EveryTeamHasTwoDriversALiveryAndAFullSetOfParts) {
    const GameDatabase& database = GameDatabase::Get();
    ASSERT_EQ(database.teamDefinitionTable.rows.size(), 30u);
    for (const TeamDefinition& team : database.teamDefinitionTable.rows) {
        SCOPED_TRACE(team.nameKey);
        EXPECT_TRUE(database.texturePathTable.GetPath(team.textureId));
        EXPECT_EQ(std::ranges::count(database.driverTemplateTable.rows, team.id, &DriverTemplate::teamId), 2);
        std::multiset<int> partTypes;
        for (const CarPartSeed& seed : database.carPartSeedTable.seeds) {
            if (seed.teamId == team.id) partTypes.insert(seed.partType);
        }
        EXPECT_THAT(partTypes, testing::ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5));
    }
}

TEST(GameDatabaseTest, EveryKeyThatATableNamesHasAText) {
    const GameDatabase& database = GameDatabase::Get();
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
    std::set<int> teamIds;
    for (const TeamDefinition& team : database.teamDefinitionTable.rows) {
        EXPECT_TRUE(teamIds.insert(team.id).second) << team.nameKey;
        EXPECT_TRUE(database.countryTable.FindByCode(team.countryCode)) << team.nameKey;
    }
    std::set<int> driverIds;
    int freeDrivers = 0;
    for (const DriverTemplate& driver : database.driverTemplateTable.rows) {
        SCOPED_TRACE(driver.lastName);
        EXPECT_TRUE(driverIds.insert(driver.id).second);
        EXPECT_TRUE(database.countryTable.FindByCode(driver.countryCode));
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

TEST(GameDatabaseTest, FindsRowsByIdRatherThanPosition) {
    const GameDatabase& database = GameDatabase::Get();
    EXPECT_EQ(database.circuitTable.FindById(47), &database.circuitTable.rows[9]);
    EXPECT_EQ(database.circuitTable.FindById(50), nullptr);
    EXPECT_EQ(database.countryTable.FindById(192)->code, CountryCode::UnitedKingdom);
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
    EXPECT_THROW(Archive::Read(json.replace(json.find("25"), 2, "999"), loaded), ArchiveError);
}

TEST(NameGeneratorTest, EveryCountryDrawsFromAListWithEnoughNames) {
    Random::SeedAll(1);
    std::multiset<std::string_view> british;
    for (int draw = 0; draw < 1000; ++draw) british.insert(NameGenerator::GetNameListKey(CountryCode::UnitedKingdom));
    EXPECT_NEAR(british.count("united-kingdom"), 250, 50);

    std::set<std::string_view> lists(british.begin(), british.end());
    for (const Country& country : GameDatabase::Get().countryTable.countries) {
        lists.insert(NameGenerator::GetNameListKey(country.code));
    }
    EXPECT_EQ(lists.size(), 26u);
    for (const std::string_view name : lists) {
        const auto list = NameListAsset::Parse(Resources::LoadText("names/" + std::string(name) + ".txt").value());
        EXPECT_GT(list.lastNames.size() * std::min(list.maleNames.size(), list.femaleNames.size()), 500u) << name;
    }
}

}  // namespace
}  // namespace undercut
