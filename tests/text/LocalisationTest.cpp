/*
 * Checks how Localisation loads its tables, picks and remembers a language, chooses plural keys
 * and fills tokens, and how TemplateProcessor picks a variant. The fixture plays the game world
 * that tokens and conditions ask about, and captures the log so that tests can tell a reported
 * problem from a silent one. The language, the preferences, TextValues and the builder pool
 * outlive a test, so a test sets the values it reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "base/Preferences.h"
#include "base/Service.h"
#include "base/StringBuilderPool.h"
#include "support/base/LogCapture.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TemplateProcessor.h"
#include "text/TextValues.h"
#include "text/TextWorld.h"
#include "text/TimeFormatting.h"

namespace undercut {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalisationTest : public testing::Test, public TextWorld {
protected:
    // Only the language is put back; the figures and text left in TextValues stay for the next
    // test.
    void TearDown() override { Localisation::SetLanguage(Language::English); }

    // Declining a name leaves it unknown, which shows as a red "Token:" in the text, whereas the
    // exception stands for a token that fails while being filled.
    bool AppendToken(std::string_view name, std::string&) override {
        if (name == "Broken") throw std::runtime_error("broken");
        return false;
    }
    bool AppendPath(std::string_view, std::string&) override { return false; }
    // Covers the ways to learn a gender: Team has only a key to look up in the templates'
    // properties, Anna states hers directly, and any other name gets an empty context.
    TextContext Describe(std::string_view name) override {
        if (name == "Team") return {.templateKey = "Team.1"};
        return name == "Anna" ? TextContext{.gender = Gender::Female} : TextContext{};
    }

    static std::string Resolved(std::string_view source) {
        std::string text;
        Localisation::ReplaceTokens("Key", source, text);
        return text;
    }

    LogCapture log;
    // Members are destroyed in reverse order, so this goes before the log and before the TextWorld
    // base it was given.
    Service<TextWorld> world{*this};
};

// Columns are found by their header, wherever they stand. Rows are counted as records, not lines:
// the quoted line break in A leaves "short" as row 3. A short row is dropped and a long one keeps
// its text, both with a warning; a repeated key keeps its first text and is an error. The row
// without a key goes silently, and an empty cell is still an entry.
TEST_F(LocalisationTest, ReportsBadRowsAndLoadsTheRest) {
    TextTable table;
    ReadTextTable(
        "English,Key,Russian\n"
        "one,A,\"раз, \"\"два\"\"\nтри\"\n"
        "short,B\n"
        "long,C, с пробелом ,extra\n"
        "again,A,снова\n"
        "keyless,,пусто\n"
        "blank,D,",
        {"t.csv", "Key", "Russian", "text"}, table);

    EXPECT_EQ(table, (TextTable{{"A", "раз, \"два\"\nтри"}, {"C", " с пробелом "}, {"D", ""}}));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("t.csv, row 3"), HasSubstr("t.csv, row 4")));
    EXPECT_THAT(log.errors, ElementsAre("Duplicate text key A in t.csv"));
}

TEST_F(LocalisationTest, TheShippedTablesLoadCleanlyInEveryLanguage) {
    // Loading has to happen inside the test, because messages from an earlier load went out before
    // this log was there to catch them.
    Localisation::Reload();
    for (const Language language : kSupportedLanguages) Localisation::SetLanguage(language);
    EXPECT_THAT(log.warnings, IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LocalisationTest, RemembersTheLanguageAndAnnouncesOnlyRealChanges) {
    int changes = 0;
    // Declared after the counter, so that it is destroyed before the variable its handler refers
    // to.
    const Connection connection = Localisation::languageChanged.Connect([&] { ++changes; });
    Localisation::SetLanguage(Language::Spanish);
    Localisation::SetLanguage(Language::Spanish);
    EXPECT_EQ(changes, 1);

    Localisation::Init();
    EXPECT_EQ(Localisation::GetText("Country.DE"), "Alemania");
    EXPECT_TRUE(Localisation::UsesDecimalComma());

    // A stored name that matches no language falls back to the device's, or to English if that one
    // is unsupported, so the expected value depends on the machine.
    Preferences::SetString("language", "Elvish");
    Localisation::Init();
    const Language device = GetDeviceLanguage();
    EXPECT_EQ(Localisation::GetLanguage(), Localisation::IsSupported(device) ? device : Language::English);
}

// French counts 0 as singular, where English, German and Portuguese take the plural. Russian
// writes a label and then the figure, so 1 and 21 need no form of their own.
TEST_F(LocalisationTest, ACountTakesItsLanguagesFormOfTheNoun) {
    struct Case {
        Language language;
        int count;
        std::string_view text;
    };
    for (const auto& [language, count, text] : {
             Case{Language::English, 0, "0 points"},
             Case{Language::English, 1, "1 point"},
             Case{Language::English, 2, "2 points"},
             Case{Language::French, 0, "0 point"},
             Case{Language::French, 1, "1 point"},
             Case{Language::French, 2, "2 points"},
             Case{Language::German, 0, "0 Punkte"},
             Case{Language::Portuguese, 0, "0 pontos"},
             Case{Language::Russian, 1, "Очки: 1"},
             Case{Language::Russian, 21, "Очки: 21"},
         }) {
        Localisation::SetLanguage(language);
        // GetCountKey only picks the key; the figure in the text comes from here, so it must be
        // set before GetText.
        TextValues::number = count;
        EXPECT_EQ(Localisation::GetText(Localisation::GetCountKey("Hub.Points", count)), text)
            << GetLanguageName(language) << ", " << count;
    }

    // Fractions follow the language too: 1.5 is plural in English but singular in French, which
    // changes only at 2.
    for (const auto& [language, figure, key] : {
             std::tuple{Language::English, 1.5f, "Stars.Many"},
             std::tuple{Language::French, 1.5f, "Stars.One"},
             std::tuple{Language::French, 2.0f, "Stars.Many"},
         }) {
        Localisation::SetLanguage(language);
        EXPECT_EQ(Localisation::GetCountKey("Stars", figure), key) << GetLanguageName(language) << ", " << figure;
    }
}

TEST_F(LocalisationTest, AnUnknownKeyIsNoError) {
    EXPECT_EQ(Localisation::GetText("No.Such"), "");
    EXPECT_EQ(Localisation::GetTextOrKey("No.Such"), "No.Such");
    EXPECT_EQ(Localisation::GetRawText("No.Such"), "No.Such");
    EXPECT_THROW(Localisation::GetEntry("No.Such"), std::out_of_range);
    EXPECT_THAT(log.errors, IsEmpty());
}

// Spaces inside the braces are ignored, and so is a second opening brace: "{Num{ber}" reads as
// Number. The text serves one {Ordinal} and the next falls back to the number. An unfinished token
// is dropped with the rest of the source. Unknown names show in red without an error in the log;
// only the one that throws is logged, and the text goes on after it.
TEST_F(LocalisationTest, ResolvesTokensAndCarriesOnPastBrokenOnes) {
    TextValues::number = 12;
    TextValues::number2 = 5;
    TextValues::floatValue = 2.5f;
    TextValues::text = "once";
    const std::pair<const char*, const char*> cases[] = {
        {"{Clock} { Percent } {Ordinal2} {Money}", "12:05 12% 5th $5"},
        {"{Float} {Time}", "2.5 2.500"},
        {"{Ordinal} {Ordinal}", "once 12"},
        {"{Num{ber}c}", "12c"},
        {"круг {Lap} {unfinished", "круг 12 "},
        {"{#3Blank}", "[Key]"},
        {"{Nope}!", "<color=#FF0000>Token: {Nope}</color>!"},
        {"{Nope:Name}", "<color=#FF0000>Object: {Nope:Name}</color>"},
        {"a{Broken}b{Number}", "ab12"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Resolved(source), expected);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Broken")));
}

// The spaces around the token count as empty and go with it, but what the builder held before
// stays.
TEST_F(LocalisationTest, AnEmptyTextReplacesOnlyWhatItAddedWithItsKey) {
    std::string text = "Before: ";
    Localisation::ReplaceTokens("Key", " {#3Blank} ", text);
    EXPECT_EQ(text, "Before: [Key]");
}

TEST_F(LocalisationTest, TextsAndFormattersBuildInThePoolsBuilders) {
    StringBuilderPool& pool = GameUtility::builderPool;
    const std::pair<const char*, std::function<std::string()>> users[] = {
        {"text", [] { return Localisation::GetText("Common.Confirm"); }},
        {"lap time", [] { return GameUtility::FormatLapTime(false, 83.25f); }},
        {"gap", [] { return GameUtility::FormatTimeGap(false, 1.5f); }},
        {"duration", [] { return GameUtility::FormatDuration(125); }},
        {"percent", [] { return GameUtility::FormatPercent(true, false, 0.125f, 1); }},
        {"signed", [] { return GameUtility::FormatSignedInt(4, false); }},
    };
    for (const auto& [name, use] : users) {
        SCOPED_TRACE(name);
        const std::string text = use();  // Fills the pool with as many builders as it takes.
        const int grown = pool.MissCount();
        // An equal text also shows that a reused builder brings nothing along from its last use.
        EXPECT_EQ(use(), text);
        EXPECT_EQ(pool.MissCount(), grown) << "a second call needs no new builder";

        // With every builder lent out, the same call has to make one.
        std::vector<std::unique_ptr<PooledStringBuilder>> lent;
        while (pool.MissCount() == grown) lent.emplace_back(new PooledStringBuilder(pool.Get()));
        // The loop ends on a Get that itself raised the count, so the count is taken afresh;
        // compared with the older one, the last check would pass even if the call used no builder.
        const int emptied = pool.MissCount();
        EXPECT_EQ(use(), text);
        EXPECT_GT(pool.MissCount(), emptied);
    }
}

// Without a marker the text comes back untouched, spaces included; a chosen variant is trimmed.
// Where several variants match, the one with more conditions wins, so "both" beats "one" although
// it comes later. A gender known for the name itself goes before that of the context passed in, so
// Anna stays female beside a man. When none match, the last variant is used, but one without a
// header ends the search with an empty text.
TEST_F(LocalisationTest, PicksTheVariantWhoseConditionsHold) {
    TemplateProcessor templates;
    templates.Reset({{"Team.1", "Female"}});
    const TextContext man{.gender = Gender::Male};
    const struct {
        const char* text;
        TextContext context;
        const char* expected;
    } cases[] = {
        {"no ^marker> here ", {}, "no ^marker> here "},
        {"^x=f>она[variant] ^x=m> он [variant] rest", man, "он"},
        {"^Anna=m>он[variant]^Anna=f>она[variant]", {}, "она"},
        {"^Team=m>le[variant]^Team=f>la[variant]", {}, "la"},
        {"^Anna=f>one[variant]^Anna=f, Team=Female>both[variant]", {}, "both"},
        {"^Anna=m,Team=f>two[variant]^Anna=m>context[variant]^Anna=f>named[variant]", man, "named"},
        {"^x=f>first[variant]^x=f>fallback[variant]", man, "fallback"},
        {"headless[variant]^x=m>unreached[variant]", man, ""},
        {"^Anna=f,>comma[variant]", {}, "[bad condition]"},
    };
    for (const auto& [text, context, expected] : cases) EXPECT_EQ(templates.Apply(text, context), expected) << text;
}

}  // namespace
}  // namespace undercut
