/*
 * Feeds texts with tokens in braces through Localisation and TokenResolver and checks the words
 * that come out. A token is a path, walked step by step from a starting object such as the
 * subject, the player's team or a race result to a printable value. The starting objects come
 * partly from the running career and partly from TextArgs, which is shared static state, so tests
 * set or clear it before resolving. The remaining tests cover failed paths, links, escaping of
 * typed names and agreement with gender.
 */
#include "base/Service.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/DeveloperLog.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "support/model/CareerTest.h"
#include "support/text/GenderedWords.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"

namespace undercut {
namespace {

class TokenResolverTest : public CareerTest {
protected:
    // Strips the tags so that expected values can be plain names, without the links that may
    // surround them. Tests about links or escaping must go round this helper, as it would remove
    // what they look at.
    static std::string Resolve(std::string_view source) {
        std::string text;
        Localisation::ReplaceTokens("Blank", source, text);
        return GameUtility::StripTags(text);
    }
};

/// Keeps what the developer checks write, as the console would show it.
struct WrittenChecks : DeveloperLog {
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
    // Offers this object as the DeveloperLog. It is declared after the lines, so they are
    // constructed before it and destroyed after it.
    Service<DeveloperLog> service{*this};
};

// The token checks write to the developer console, which shows each line, rather than to the program's log alone.
TEST_F(TokenResolverTest, TheChecksWriteToTheDeveloperLog) {
    // Has to exist before SelfTest runs, or the lines would go elsewhere.
    WrittenChecks written;
    TokenResolver::SelfTest();
    ASSERT_EQ(written.lines.size(), 6u);
    EXPECT_EQ(written.lines[0], "Token PlayerTeam:Name passes: " + team().GetDisplayName());
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the line and leaves open which driver's name follows.
    EXPECT_EQ(written.lines[1].rfind("Token Championship:#1Team:#1Driver:Name passes: ", 0), 0u) << written.lines[1];
}

TEST_F(TokenResolverTest, WalksPathsThroughTheCareer) {
    // A weekend must be played first: the previous event, its results and its pole sitter are all
    // read below.
    Career::PlayWeekend();
    const RaceWeekend& raced = *championship().GetPreviousEvent();
    game().raceSession->SetChampionship(championship());
    game().raceSession->weekend = championship().GetPreviousEvent();
    const RaceResultList& race = *raced.results.GetLatest();
    Driver& driver = team().GetSeatedDriver(0);
    // A fixed birth date makes the expected year known, and 2005 shows that the short form keeps
    // its leading zero.
    driver.birthDate = {2005, 1, 1};
    TextArgs::subject = driver;
    TextArgs::thirdSubject = team().GetStaff(0);

    // Numbers in Result, OfOurs, Team and Driver steps count from 1, so #3Result is entries[2],
    // while #0InStandings is the row at index 0. A path ends at the first printable value, so Age
    // after Name adds nothing. In the last case two tokens together give a single "[Blank]", which
    // carries the key that Resolve passes.
    const std::pair<const char*, std::string> cases[] = {
        {"{Subject:Name:Age}", driver.name},
        {"{Subject:BirthYearShort} {NextYear}", "05 2018"},
        {"{Sender:Name}", team().GetStaff(0)->name},
        {"{Teammate:LastName}", team().GetDriver(1)->lastName},
        {"{Subject:Team:#2Driver:Name}", team().GetDriver(1)->name},
        {"{PlayerTeam:Series:Name}", championship().GetLocalisedName()},
        {"{#3Result:Name}", race.entries[2].driver->name},
        {"{#1OfOurs:Name}", race.GetBestPlayerEntry()->driver->name},
        {"{#0InStandings:Name}", championship().standings.GetDriverEntry(0).driver->name},
        {"{#10Team:Name}", championship().standings.GetTeamEntry(9).team->GetDisplayName()},
        {"{PoleSitter:Name}", raced.results.timedResults[0].entries[0].driver->name},
        {"{PreviousCircuit:Name}", raced.circuit->GetNameText()},
        {"{Player:YearsLeft}{Player:Teammate:Name}", "[Blank]"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Resolve(source), expected) << source;
}

// The word before the colon tells which kind of step failed, and the text after the token, here
// the full stop, is still written. The first three failures go unlogged; each of the next three
// adds one error.
TEST_F(TokenResolverTest, MarksWhatItCannotResolveAndGoesOn) {
    TextArgs::ClearObjects();
    EXPECT_EQ(Resolve("{Subject:Name}."), "Object: {Subject:Name}.");
    EXPECT_EQ(Resolve("{Player:Shoe}."), "Person: {Shoe}.");
    EXPECT_EQ(Resolve("{Player:#1Driver}."), "FieldIndex: {Driver}.");
    EXPECT_THAT(log.errors, testing::IsEmpty());

    EXPECT_EQ(Resolve("{Player:Standing}."), "Person: {Standing}.");
    // The mark shows only the step that failed, not the whole token: the team was found, but it
    // has no third driver to give.
    EXPECT_EQ(Resolve("{PlayerTeam:#3Driver:Name}."), "Team: {#3Driver}.");
    EXPECT_EQ(Resolve("{PreviousCircuit:Name}."), "Object: {PreviousCircuit:Name}.");
    EXPECT_EQ(log.errors.size(), 3u);
    log.errors.clear();
}

TEST_F(TokenResolverTest, LinksOnlyPeopleWhoHaveAScreen) {
    const Driver& driver = team().GetSeatedDriver(0);
    const PlaceholderPerson fan;
    // The link carries the driver's unique id. A placeholder person gets the bare text back, so no
    // link leads nowhere.
    EXPECT_EQ(TokenResolver::MakePersonLink(&driver, "x"),
              "<link=\"person=" + driver.uniqueId.ToString() + "\">x</link>");
    EXPECT_EQ(TokenResolver::MakePersonLink(&fan, "x"), "x");
}

TEST_F(TokenResolverTest, TypedNamesStandAsTheyWereTyped) {
    const PlaceholderPerson fan;
    // Escaping < and & is enough to stop a typed name from opening or closing a tag, so > is left
    // as it is.
    EXPECT_EQ(TokenResolver::MakePersonLink(&fan, "Max</link> <b>&"), "Max&lt;/link> &lt;b>&amp;");
    team().name = "<b>Fast</b> & Co";
    std::string text;
    // Calls ReplaceTokens directly, because Resolve would strip tags and could hide a name that
    // was not escaped.
    Localisation::ReplaceTokens("Blank", "{PlayerTeam:Name}", text);
    EXPECT_EQ(text, "&lt;b>Fast&lt;/b> &amp; Co");
}

TEST_F(TokenResolverTest, VariantsAgreeWithPeopleAndThings) {
    TextArgs::SetGenericSubject(Gender::Female);
    EXPECT_EQ(Localisation::GetText("Token.GenderSample"), "she");
    // A context passed with the call takes precedence over the subject set above, so the team is
    // "it" although the subject is female.
    EXPECT_EQ(Localisation::GetText("Token.GenderSample", TextContextOf(&team())), "it");
}

// The records screen calls the team principal by a title that agrees with them.
TEST_F(TokenResolverTest, ThePrincipalsTitleAgreesWithThem) {
    const GenderedText cases[] = {
        {"Stats.Type.2", Language::German, "Enthusiast", "Enthusiastin"},
        {"Stats.Type.3", Language::French, "Vieux briscard", "Vieille briscarde"},
        {"Stats.Type.3", Language::Portuguese, "Veterano", "Veterana"},
        {"Stats.Type.3", Language::Russian, "Бывалый", "Бывалая"},
        {"Stats.Type.4", Language::German, "Veteran", "Veteranin"},
    };
    for (const GenderedText& text : cases) {
        ExpectWordsForEachGender(
            text,
            [&](Gender gender) {
                // The title is looked up after the gender is set, inside the callback, so that
                // each call reads the form for the gender it was given.
                game().player->gender = gender;
                return Localisation::GetText(text.key);
            },
            WordsMatch::Whole);
    }
}

TEST_F(TokenResolverTest, NobodyOfAnEndedCareerStaysInTheArguments) {
    // Holding the driver here keeps him alive after the game is gone. The arguments can then be
    // empty only because they were cleared, not because their driver ceased to exist.
    const std::shared_ptr<Driver> survivor = team().drivers[0];
    TextArgs::subject = TextArgs::thirdSubject = survivor;
    Game::Destroy();
    EXPECT_FALSE(TextArgs::subject || TextArgs::thirdSubject);
}

}  // namespace
}  // namespace undercut
