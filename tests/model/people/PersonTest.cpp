/*
 * Checks what drivers, staff and pooled persons have in common: names and handles, ages, the pool,
 * portraits, sorting and the texts behind their keys. Tests mostly change the fixture's drivers in
 * place and then read derived values or sort a list holding the same objects. Clock, pool and
 * language are reached through shared state, so a step can affect those after it.
 */
#include "PeopleTest.h"
#include "model/people/PersonPool.h"
#include "model/people/PersonRegistry.h"
#include "model/people/prospects/TraitRuleTable.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/traits/TraitManager.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"

namespace undercut {
namespace {

using PersonTest = PeopleTest;

TEST_F(PersonTest, SetNameBuildsEveryForm) {
    const struct {
        const char *first, *last, *name, *display, *code;
    } cases[] = {
        {"Anna", "smith", "Anna smith", "A. Smith", "Smi"},
        {"Élodie", "de la Rue", "Élodie de la Rue", "É. De la Rue", "Del"},
        {"", "Ng", " Ng", ".", "Ng"},
        {"Юрий", "", "Юрий ", "Ю. Ng", "Ng"},
    };
    // One person goes through all the rows, so their order matters: the last row gives no last
    // name, and its display name and code still show "Ng" from the row before.
    Person& person = ours(0);
    for (const auto& each : cases) {
        person.SetName(each.first, each.last);
        EXPECT_EQ(person.name, each.name);
        // The initial is a whole character, not a byte, as "É" and "Ю" show. The code skips
        // spaces, so "de la Rue" gives "Del".
        EXPECT_EQ(person.displayName, each.display);
        EXPECT_EQ(person.shortCode, each.code);
    }
}

TEST_F(PersonTest, ATypedHandleLastsUntilTheNextName) {
    ours(0).SetKeyText("speedy", true);
    EXPECT_EQ(GameUtility::StripTags(ours(0).GetKeyText()), "@speedy");
    ours(0).SetName("Anna", "Smith");
    // Only the last name is required, so the wording around it may vary. The tags are stripped
    // first because the pattern has to match the whole text.
    EXPECT_THAT(GameUtility::StripTags(ours(0).GetKeyText()), testing::MatchesRegex("@.*Smith.*"));
}

TEST_F(PersonTest, AHandleAgreesWithTheGenderOfItsOwner) {
    const struct {
        Language language;
        const char* key;
        Gender gender;
        const char* handle;
    } cases[] = {
        {Language::Portuguese, "Handle.10000064", Gender::Female, "@ColecionadoraDeBorracha"},
        {Language::Portuguese, "Handle.10000064", Gender::Male, "@ColecionadorDeBorracha"},
        {Language::Portuguese, "Handle.10000093", Gender::Female, "@VerdadeiraAnnaSmith"},
        {Language::Russian, "Handle.10000014", Gender::Female, "@BolshayaAnna"},
        {Language::Russian, "Handle.10000014", Gender::Male, "@BolshoyAnna"},
    };
    Person& person = ours(0);
    person.SetName("Anna", "Smith");
    for (const auto& each : cases) {
        // Language and gender are both set before the key, so the handle is built with the right
        // pair.
        Localisation::SetLanguage(each.language);
        person.gender = each.gender;
        person.SetKeyText(each.key, false);
        EXPECT_EQ(GameUtility::StripTags(person.GetKeyText()), each.handle) << each.key;
    }
    // The language is set through a static call and would otherwise carry over into later tests.
    Localisation::SetLanguage(Language::English);
}

TEST_F(PersonTest, AnAgeGivenHoldsUntilTheNextBirthday) {
    Person& person = ours(0);
    for (const int years : {17, 19, 46, 59}) {
        person.SetAge(years);
        EXPECT_EQ(person.GetAge(), years) << "on the day";
        const DateTime birthday = game().clock->GetDate().AddYears(1);
        // SetAge makes today the birthday, so the next one is a year away. Counting the days
        // between the dates copes with leap years, and stopping one short checks the last day of
        // the old age. The clock is not turned back between cases.
        game().clock->AdvanceDays((birthday - game().clock->GetDate()).Days() - 1, true);
        EXPECT_EQ(person.GetAge(), years) << "a day before the birthday";
        game().clock->AdvanceDays(1, true);
        EXPECT_EQ(person.GetAge(), years + 1) << "on the birthday";
    }
}

TEST_F(PersonTest, ThePoolGrowsOnDemandAndTakesBackOnlyItsOwn) {
    PersonPool& pool = *game().personPool;
    const int registered = game().persons->GetCount();
    std::shared_ptr<Person> last;
    // Takes one person more than the stock holds, so the pool has to create somebody and the
    // registry's count rises.
    for (int i = 0; i <= PersonPool::kStockSize; ++i) last = pool.Take();
    EXPECT_GT(game().persons->GetCount(), registered);

    pool.Return(last);
    // The second return of the same person must be ignored; otherwise the last Take below could
    // hand out that person twice. The driver was never taken from the pool and must be refused
    // too.
    pool.Return(last);
    pool.Return(Share(ours(0)));
    EXPECT_EQ(pool.Take(), last);
    EXPECT_NE(pool.Take(), last);
}

TEST_F(PersonTest, GeneratedPortraitsSuitTheirWearers) {
    Portrait portrait;
    // The portraits are drawn at random, so many rounds are needed to catch a value outside the
    // limits. One portrait is reused throughout, which also shows that a call leaves nothing
    // unsuitable from the one before.
    for (int i = 0; i < 300; ++i) {
        portrait.GenerateWithTone(4, 18, Gender::Male, false, true);
        EXPECT_THAT(portrait.hairStyle, testing::Not(testing::AnyOf(0, 1, 3, 5)));
        EXPECT_THAT(portrait.hairColour, testing::AnyOf(6, 7, 8, 9));
        EXPECT_EQ(portrait.facialHair, 0);

        portrait.GenerateWithTone(0, 60, Gender::Female, true, false);
        EXPECT_LT(portrait.hairStyle, 7);
        EXPECT_GE(portrait.hairColour, 10);
        EXPECT_LT(portrait.accessory, 3);
    }
}

TEST_F(PersonTest, APortraitPartStaysWithinTheOptionsOfTheGender) {
    using enum PortraitPart;
    const struct {
        int value;
        PortraitPart part;
        Gender gender;
        int stored;
    } cases[] = {
        {20, SkinTone, Gender::Male, 5},     {-3, HairColour, Gender::Female, 0}, {13, HairStyle, Gender::Female, 12},
        {13, HairStyle, Gender::Male, 13},   {4, Accessory, Gender::Male, 3},     {4, Accessory, Gender::Female, 2},
        {12, ExtraColour, Gender::Male, 11}, {1, Variant, Gender::Female, 1},
    };
    for (const auto& [value, part, gender, stored] : cases) {
        Portrait portrait;
        // Values are clamped to the range of the part and gender. Hair style 13 stays 13 for a man
        // but becomes 12 for a woman, and -3 becomes 0.
        portrait.SetPart(value, part, gender);
        EXPECT_EQ(portrait.GetPart(part), stored) << value << " " << static_cast<int>(part);
    }
}

TEST_F(PersonTest, ContractColumnsPutFreeDriversLastByName) {
    for (auto sort : {Driver::SortByContractValue, Driver::SortByContractEndYear, Person::SortByContractAmount<Driver>,
                      Person::SortByContractSecondAmount<Driver>, Person::SortByChampionship<Driver>}) {
        for (bool ascending : {true, false}) {
            PersonList<Driver> drivers = market().GetDrivers();
            sort(drivers, ascending);
            PersonList<Driver> free = market().GetFreeDrivers();
            // The names are sorted upwards whichever direction the column takes, as free drivers
            // must not turn round with it.
            Person::SortByName(free, true);
            // Comparing from the back lines the free drivers up with the tail of the full list,
            // without counting the drivers ahead of them.
            EXPECT_TRUE(std::equal(free.rbegin(), free.rend(), drivers.rbegin()));
        }
    }

    PersonList<Driver> drivers = market().GetDrivers();
    Driver::SortByContractValue(drivers, false);
    // Needs at least 60 drivers in the market, since a longer size would add empty pointers that
    // the check below dereferences.
    drivers.resize(60);
    // Equal neighbours count as sorted, so drivers with the same cost may stand in any order.
    EXPECT_TRUE(std::ranges::is_sorted(drivers, std::greater(),
                                       [](const auto& driver) { return driver->contract.GetTerminationCost(); }));
    EXPECT_FALSE(Person::BothHaveTeams(ours(0), *game().personPool->Take()));
}

TEST_F(PersonTest, TeamOrderGroupsTeamsByNameAndPutsFreeDriversLast) {
    Driver& other = rival(5, 0);
    team().name = "Aardvark Racing";
    other.GetTeam()->name = "Zebra Racing";
    ours(0).SetName("Zoe", "Abel");
    ours(1).SetName("Yann", "Abel");
    other.SetName("Adam", "Zorn");
    Driver& free = freeDriver();
    // This name would come first in a sort by name alone, so the free driver can only end up last
    // for want of a team.
    free.SetName("Aaron", "Aalto");
    EXPECT_LT(Person::CompareByTeamThenName(ours(0), other), 0) << "by the teams' names, not the persons'";
    // The last names are equal, so "Zoe" against "Yann" decides.
    EXPECT_GT(Person::CompareByTeamThenName(ours(0), ours(1)), 0) << "team-mates by their names";
    EXPECT_LT(Person::CompareByTeamThenName(ours(0), free), 0);
    EXPECT_GT(Person::CompareByTeamThenName(free, other), 0);
    // A rival of the same name: its drivers and ours sort together, by name, whichever way round they are asked.
    other.GetTeam()->name = team().name;
    // Names compare from the first name on: "Adam Zorn" comes before "Zoe Abel" although Abel
    // precedes Zorn.
    EXPECT_GT(Person::CompareByTeamThenName(ours(0), other), 0);
    EXPECT_LT(Person::CompareByTeamThenName(other, ours(1)), 0);
    // Restores a distinct team name before the whole market is sorted.
    other.GetTeam()->name = "Zebra Racing";

    // The market's team column: each team's drivers together, the teams in order, the free drivers last.
    PersonList<Driver> drivers = market().GetDrivers();
    Person::SortByTeamThenName(drivers, true);
    // Despite its name, this iterator marks the first driver without a team, which is where the
    // seated ones end. From there on nobody may have a team.
    const auto seated = std::ranges::find_if(drivers, [](const auto& driver) { return driver->IsUnattached(); });
    EXPECT_TRUE(std::all_of(seated, drivers.end(), [](const auto& driver) { return driver->IsUnattached(); }));
    // Only the team names are compared, so team-mates count as equal and their order is left to
    // the checks above.
    EXPECT_TRUE(std::is_sorted(drivers.begin(), seated, [](const auto& a, const auto& b) {
        return GameUtility::CompareText(a->GetTeam()->name, b->GetTeam()->name) < 0;
    }));

    const std::shared_ptr<Person> pooled = game().personPool->Take();
    const auto staff = [](int slot) -> StaffMember& { return *team().GetStaff(slot); };
    EXPECT_EQ(Person::CompareByKind(staff(0), staff(1)), 1);
    EXPECT_EQ(Person::CompareByKind(*pooled, ours(0)), 0);
    EXPECT_EQ(Person::CompareByKind(ours(0), *pooled), 1);
    EXPECT_EQ(Person::CompareByKind(ours(0), other), 0);
}

TEST_F(PersonTest, ANewPersonIsNamedAfterItsType) {
    EXPECT_EQ(game().persons->Create<PlaceholderPerson>()->name, "PlaceholderPerson");
}

TEST_F(PersonTest, EqualAgesStayInNameOrderInBothDirections) {
    // Zoe starts in front, so a sort that merely kept equal ages in place would fail on the first
    // pass. The descending pass must not reverse the names either.
    PersonList<Driver> drivers = {Share(ours(0)), Share(ours(1))};
    ours(0).SetName("Zoe", "Abel");
    ours(1).SetName("Adam", "Zorn");
    ours(0).birthDate = ours(1).birthDate;
    for (bool ascending : {true, false}) {
        Person::SortByAge(drivers, ascending);
        EXPECT_EQ(drivers[0].get(), &ours(1));
    }
}

TEST_F(PersonTest, EveryKeyThatPeopleNameHasAText) {
    std::vector<std::string> keys;
    // Keys are gathered first and checked together below, where a failure prints the missing key.
    for (const TraitRule& rule : TraitRuleTable::GetAll())
        keys.insert(keys.end(), {rule.GetNameKey(), rule.GetDescriptionKey()});
    for (DriverAttribute attribute : kDriverAttributes) keys.emplace_back(TextKeyOf(attribute));
    // Streamer is the upper bound, so a kind placed after it in the enum would not be checked.
    for (int kind = 0; kind <= ToInt(ProspectKind::Streamer); ++kind)
        keys.emplace_back(TextKeyOf(static_cast<ProspectKind>(kind)));
    for (auto part :
         {PortraitPart::HairStyle, PortraitPart::FacialHair, PortraitPart::Variant, PortraitPart::Accessory}) {
        // Uses the male count, which is the larger one for hair styles and accessories, so the
        // female options are covered as well.
        for (int i = 0; i < Portrait::GetOptionCount(part, Gender::Male); ++i)
            keys.push_back(Portrait::GetOptionKey(part, i));
    }
    for (int handle = 10'000'001; handle <= 10'000'096; ++handle) keys.push_back("Handle." + std::to_string(handle));
    for (const std::string& key : keys) EXPECT_TRUE(Localisation::HasKey(key)) << key;

    // Set before the texts are built, as the description and status are made for this driver.
    ours(0).traits.SetTargetPosition(5);
    for (const TraitDefinition& trait : TraitDefinitionTable::GetAll()) {
        const TraitEntry& entry = *TraitManager::GetEntryById(trait.id);
        const std::string texts = entry.GetNameText() + entry.GetCategoryText() + entry.GetDescriptionText(ours(0)) +
                                  entry.GetStatusText(ours(0));
        // A bracket or brace left in the joined text means that a tag or placeholder was not
        // filled in.
        EXPECT_EQ(texts.find_first_of("[{}"), std::string::npos) << texts;
    }
}

}  // namespace
}  // namespace undercut
