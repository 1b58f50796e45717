/*
 * Checks that the client's art can be drawn: portraits, kits, logos, cars, icons, flags, scenes
 * and clips. Many tests walk a game table, an enum or the scene files and ask for the matching
 * sprite. A name is checked either as a file under the resources or through the warnings that the
 * fixture refuses when a test ends. The later tests change one widget several times and look at
 * what it then shows, so the order of their calls matters.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "base/Lists.h"
#include "base/Resources.h"
#include "base/Service.h"
#include "client/ui/UiPalette.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/PortraitView.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/art/Sprites.h"
#include "client/widgets/art/TeamLogo.h"
#include "client/widgets/art/TeamLogoPool.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "engine/Ui.h"
#include "model/car/CarPart.h"
#include "model/database/GameDatabase.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/sponsors/SponsorTable.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/people/traits/TraitManager.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/season/championship/Championship.h"
#include "support/model/CareerTest.h"
#include "support/ui/UiDriver.h"

namespace undercut {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

class ArtTest : public CareerTest {
protected:
    // The sprite library warns of every name that it lacks.
    void TearDown() override {
        // Several tests drop the result of a sprite call or only move a clip along, and this line
        // is what makes them fail. It covers every test of the fixture.
        EXPECT_THAT(log.warnings, IsEmpty());
        CareerTest::TearDown();
    }

    template <class T>
    static T& Make(const std::string& component) {
        return Prefab::Named(component).Instantiate<T>(nullptr);
    }
    static std::vector<std::string> SpritesShownBy(const Behaviour& widget) {
        std::vector<std::string> sprites;
        for (const Image* image : widget.GetGameObject().GetComponentsInChildren<Image>(false)) {
            // Images without a sprite are left out, so an exact match on the list, as in the logo
            // test, counts only images that name one.
            if (!image->GetSprite().empty()) sprites.push_back(image->GetSprite());
        }
        return sprites;
    }
    // The name carries its folder but no extension: "Logos/Team1" is looked up as
    // "sprites/Logos/Team1.svg".
    static void ExpectSpriteFile(const std::string& sprite) {
        EXPECT_TRUE(Resources::Exists("sprites/" + sprite + ".svg")) << sprite;
    }
    Team& Rival(int id = 1) { return game().teams->FindById(id); }

    UiDriver ui;
};

/// The first group of every match in a file.
std::vector<std::string> FindAllIn(const std::filesystem::path& file, const std::regex& pattern) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // The strings are copied into the vector before the text goes out of scope. A file that cannot
    // be opened gives an empty list, not an error, so a caller that only loops over the result
    // would pass.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

TEST_F(ArtTest, EveryFaceHasAllItsLayers) {
    using enum PortraitPart;
    // The list's type is written out to bring a driver and a staff member under one pointer type.
    for (Person* person : std::initializer_list<Person*>{team().GetDriver(0), team().GetStaff(0)}) {
        for (const int age : {20, 40, 60}) {
            for (const Gender gender : {Gender::Male, Gender::Female}) {
                // The number of hair styles sets the range for all five parts. They move together,
                // so option 2 is passed for skin tone, facial hair and the rest alike, and mixed
                // options are not tried.
                for (int option = 0; option < Portrait::GetOptionCount(HairStyle, gender); ++option) {
                    Portrait portrait;
                    for (const auto part : {SkinTone, FacialHair, HairStyle, HairColour, Accessory}) {
                        portrait.SetPart(option, part, gender);
                    }
                    const PortraitView view = PortraitView::Build(*person, portrait, gender, age, nullptr);
                    // Whole-number division turns the three ages into stages: 20 gives Age1, 40
                    // gives Age2 and 60 gives Age3.
                    EXPECT_THAT(view.head, EndsWith(fmt::format("Age{}", age / 20)));
                    EXPECT_EQ(view.facialHair.empty(), gender == Gender::Female);
                }
            }
        }
    }
}

TEST_F(ArtTest, APortraitWearsWhatSuitsTheRole) {
    // The age is fixed at 40. Without colours the view has to find them through the person's own
    // team, which the first three cases rely on.
    const auto viewOf = [](const Person& person, const TeamColours* colours = nullptr) {
        return PortraitView::Build(person, person.portrait, person.gender, 40, colours);
    };
    const PortraitView driver = viewOf(Rival().GetSeatedDriver(0));
    EXPECT_EQ(driver.primary, Rival().colours[TeamColourSlot::PortraitBackground1]);
    EXPECT_THAT(driver.helmetDesign, testing::Not(IsEmpty()));
    EXPECT_THAT(driver.staffBadge, IsEmpty());

    const PortraitView staff = viewOf(*team().GetStaff(0));
    EXPECT_THAT(staff.helmetDesign, IsEmpty());
    EXPECT_THAT(staff.staffBadge, testing::Not(IsEmpty()));

    // Someone without a team falls back to grey and a null team.
    const PortraitView outsider = viewOf(PlaceholderPerson());
    EXPECT_EQ(outsider.primary, Color::Grey);
    EXPECT_EQ(outsider.team, nullptr);

    // Here the colours are handed in, and the main colour comes from the livery slot, not from the
    // portrait background used for the driver above.
    EXPECT_EQ(viewOf(*game().player, &Rival().colours).primary, Rival().colours[TeamColourSlot::Livery1]);
}

// The table's drivers keep the faces it gives them, down to the driver-only fifth pair of shades.
TEST_F(ArtTest, EveryTableDriverWearsTheFaceOfItsRow) {
    for (const DriverTemplate& row : GameDatabase::Get().driverTemplateTable.rows) {
        const DriverMarket::DriverList& drivers = game().driverMarket->GetDrivers();
        const auto found = std::ranges::find(drivers, row.id, [](const auto& driver) { return driver->driverId; });
        // This has to be an assertion that stops the test, because the iterator is dereferenced
        // next.
        ASSERT_NE(found, drivers.end()) << row.lastName;
        const Driver& driver = **found;
        if (driver.GetTeam() == &team()) continue;  // The player's drivers get new faces.
        SCOPED_TRACE(driver.lastName);
        const Portrait& portrait = driver.portrait;
        // The order of this array must match the order of the row's parts. The accessory comes
        // last, which the sunglasses check below relies on when it takes the last part.
        EXPECT_EQ((std::array{portrait.skinTone, portrait.facialHair, portrait.hairStyle, portrait.hairColour,
                              portrait.variant, portrait.accessory}),
                  row.portraitParts);
        const PortraitView view = PortraitView::Build(driver, portrait, driver.gender, driver.GetAge(), nullptr);
        EXPECT_THAT(view.accessory, EndsWith(fmt::format("Sunglasses{}", row.portraitParts.back())));
    }
}

TEST_F(ArtTest, EveryTeamHasItsKitLiveryAndLogos) {
    auto& car = Make<TintedTextureImage>("TintedTextureImage");
    for (const TeamDefinition& definition : GameDatabase::Get().teamDefinitionTable.rows) {
        const Team& shown = Rival(definition.id);
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            // The view itself is dropped. What counts is that building it for each team and gender
            // logs no warning.
            PortraitView::Build(shown.GetSeatedDriver(0), {}, gender, 40, nullptr);
        }
        // For team 1 these are Logos/Team1, Logos/Team1Plain, Logos/Team1Emblem and
        // Logos/Team1White.
        for (const char* style : {"", "Plain", "Emblem", "White"}) {
            ExpectSpriteFile(fmt::format("Logos/Team{}{}", definition.id, style));
        }
        car.SetTeam(shown);
        for (const std::string& sprite : SpritesShownBy(car)) ExpectSpriteFile(sprite);
    }
    auto& badge = Make<TeamLogoVariant>("TeamLogoVariant");
    for (int design = 0; design < TeamLogoVariant::kDesignCount; ++design) badge.SetDesign(design);
}

TEST_F(ArtTest, EveryTableRowHasItsSprite) {
    const GameDatabase& database = GameDatabase::Get();
    auto& sender = Make<MediaSourceIcon>("MediaSourceIcon");
    for (const FeedAuthor& author : database.feedAuthorTable.rows) sender.SetAuthor(author);
    for (const MediaSource& source : database.mediaSourceTable.rows) sender.SetSource(&source);
    for (const CircuitDefinition& circuit : database.circuitTable.rows) {
        ExpectSpriteFile(Sprites::Flag(circuit.countryCode));
    }
    // A sponsor is built from its row number here, so the loop counts rows and does not go through
    // the rows themselves.
    for (int row = 0; row < Count(SponsorTable::GetRows()); ++row) {
        const Sponsor sponsor(row);
        for (const std::string& name : {sponsor.GetLogoA(), sponsor.GetLogoA() + "Mark", sponsor.GetLogoB()}) {
            ExpectSpriteFile("Logos/" + name);
        }
    }
    for (const CarPartType type : kCarPartTypes) {
        ExpectSpriteFile("Symbols/" + CarPart::GetIconSpriteName(type));
        ExpectSpriteFile("Pictures/" + CarPart::GetImageSpriteName(type));
    }
    // Starts at 1 and includes StandIn. A trait numbered after StandIn would not be checked until
    // this bound moves; the same holds for Tread in the loop below.
    for (int trait = 1; trait <= ToInt(TraitId::StandIn); ++trait) Sprites::Trait(TraitId{trait});
    for (int compound = 0; compound < kTyreCompoundCount; ++compound) {
        for (int style = 0; style <= ToInt(TyreStyle::Tread); ++style) {
            Sprites::Tyre(TyreCompoundType{compound}, TyreStyle{style});
        }
    }
    for (int tier = 0; tier < 3; ++tier) {
        Sprites::UpgradeTier(tier);
        Sprites::ChampionshipIcon(tier, false);
        Sprites::ChampionshipIcon(tier, true);
        Sprites::ChampionshipLogo(tier);
    }
    // A country without a flag gives an empty name, and does so without a warning, or the fixture
    // would fail the test.
    EXPECT_THAT(Sprites::Flag(CountryCode::Jamaica), IsEmpty());
}

TEST_F(ArtTest, EverySpriteAndSoundThatASceneNamesExists) {
    // Takes only complete names. In source: "Logos/Team" + id the quote is followed by a plus
    // sign, so the lookahead rejects that half of a name.
    const std::regex sprite(R"re(source: "([A-Z]\w+/\w+)"(?! \+))re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(Resources::PathOf("ui"))) {
        if (!file.is_regular_file()) continue;
        for (const std::string& name : FindAllIn(file, sprite)) ExpectSpriteFile(name);
    }
    // Picks quoted words that stand in a list, followed by a closing bracket or by a comma and
    // another quote: ["One", "Two"] gives both.
    const auto clips = FindAllIn(Resources::PathOf("ui/shell/AudioCues.qml"), std::regex(R"re("(\w+)"(?=\]|, "))re"));
    // Guards the loop below, which would pass without checking anything if the file or the pattern
    // gave no names.
    EXPECT_THAT(clips, testing::Contains("MusicTitle"));
    for (const std::string& clip : clips) EXPECT_TRUE(Resources::Exists("audio/" + clip + ".ogg")) << clip;
}

TEST_F(ArtTest, EveryClipPlaysFromStartToEnd) {
    for (const char* name : {"MenuClip", "SecondMenuClip", "VenueClip", "Tier0Clip", "Tier1Clip", "Tier2Clip"}) {
        GameObject& clip = Prefab::Named(name).Instantiate(nullptr);
        for (const float share : {0.f, 0.5f, 1.f}) {
            // Sets the time by hand to the start, middle and end: a duration of 8 gives 0, 4 and
            // 8. The step after it lets the scene run at that time.
            clip.SetProperty("time", share * clip.GetProperty("duration").ToFloat());
            ui.Step();
        }
        clip.Destroy();
    }
}

TEST_F(ArtTest, ALogoShowsOnlyItsLatestTeam) {
    TeamLogoPool pool;
    // Declared after the pool, so it is destroyed first and never refers to a pool that is gone.
    const Service<TeamLogoPool> offered(pool);
    team().logo = CustomTeamIdentity{"Halcyon", "HAL", 3};
    auto& logo = Make<TeamLogo>("TeamLogo");
    logo.SetTeam(&team());
    // Each also passes on an empty list, so the check for the short name below is needed to show
    // that something is on screen.
    EXPECT_THAT(SpritesShownBy(logo), testing::Each(testing::StartsWith("Logos/Custom3")));
    EXPECT_TRUE(ui.Shows("HAL"));
    logo.SetTeam(&Rival());
    // The list must match exactly, so no layer of the custom badge may remain.
    EXPECT_THAT(SpritesShownBy(logo), testing::ElementsAre("Logos/Team1"));
    logo.SetTeamIndex(999);
    EXPECT_THAT(SpritesShownBy(logo), testing::ElementsAre("Logos/NoTeam"));
}

TEST_F(ArtTest, ABadgeKeepsWhatItsSetUpLeavesOut) {
    auto& badge = Make<TeamLogoVariant>("TeamLogoVariant");
    badge.SetDesign(2);
    // Reads both layers afresh on each call, so it can be compared after every set-up.
    const auto colours = [&badge] {
        const auto colourOf = [&badge](const char* layer) {
            return Required(Required(badge.GetGameObject().FindChild(layer)).GetComponent<Image>()).GetColour();
        };
        return std::pair{colourOf("field"), colourOf("charge")};
    };
    const std::pair teamColours{team().colours[TeamColourSlot::Logo1], team().colours[TeamColourSlot::Logo2]};
    const std::pair fixedColours{UiPalette::LogoLight, UiPalette::LogoDark};
    // If the two pairs were equal, the checks below could not tell one mode from the other.
    ASSERT_NE(teamColours, fixedColours);

    badge.Setup("Halcyon", "HAL", TeamLogoMode::FixedColours, &team().colours);
    EXPECT_EQ(colours(), fixedColours);
    badge.Setup("", "", TeamLogoMode::TeamColours, &team().colours);
    EXPECT_EQ(colours(), teamColours);
    EXPECT_TRUE(ui.Shows("Halcyon") && ui.Shows("HAL")) << "empty names keep the ones on show";
    badge.Setup("", "", TeamLogoMode::TeamColours, nullptr);
    EXPECT_EQ(colours(), teamColours) << "team colours that are not given change nothing";
    // A value other than the two modes used above must not bring back the fixed pair, as the
    // team's pair is on show.
    badge.Setup("", "", static_cast<TeamLogoMode>(2), &team().colours);
    EXPECT_EQ(colours(), teamColours);
    badge.Setup("", "", TeamLogoMode::FixedColours, nullptr);
    EXPECT_EQ(colours(), fixedColours);
    badge.GetGameObject().Destroy();
}

TEST_F(ArtTest, ThePlayersCarCarriesOneDecalForEachDeal) {
    auto& car = Make<TintedTextureImage>("TintedTextureImage");
    // The rival goes first, so a decal left over from the earlier team would upset the count.
    car.SetTeam(Rival());
    car.SetTeam(team());
    int deals = 0;
    for (int slot = 0; slot < TintedTextureImage::kDecalCount; ++slot)
        deals += team().sponsors->GetSlot(slot) != nullptr;
    EXPECT_THAT(SpritesShownBy(car), testing::Contains(EndsWith("Small")).Times(deals));
}

TEST_F(ArtTest, RuleRowsSayYesToTheRulesThatAreSet) {
    auto& panel = Make<ChampionshipInfoPanel>("ChampionshipInfoPanel");
    for (const bool isSet : {true, false}) {
        // Both rules get the same value, so the panel must show exactly two texts of Yes, then two
        // of No.
        championship().rules.refuelling = championship().rules.doublePointsFinale = isSet;
        panel.Show(championship());
        EXPECT_THAT(ui.VisibleTexts(), testing::Contains(isSet ? "Yes" : "No").Times(2));
    }
}

}  // namespace
}  // namespace undercut
