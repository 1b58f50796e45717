#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Resources.h"
#include "base/Strings.h"
#include "support/base/LogCapture.h"
#include "support/text/GenderedWords.h"
#include "text/Language.h"
#include "text/TemplateProcessor.h"
#include "text/TextTable.h"

namespace undercut {
namespace {

using testing::IsEmpty;

constexpr std::string_view kTextTables[] = {
    "text/shell.csv",  "text/world.csv", "text/people.csv", "text/cars.csv",     "text/season.csv",
    "text/events.csv", "text/feed.csv",  "text/race.csv",   "text/tutorial.csv",
};
constexpr std::string_view kTemplateTable = "text/templates.csv";

TextTable ReadColumn(std::string_view path, std::string_view keyColumn, Language language) {
    const std::optional<std::string> csv = Resources::LoadText(path);
    if (!csv) throw std::runtime_error("missing " + std::string(path));
    TextTable table;
    ReadTextTable(*csv, {path, keyColumn, GetLanguageName(language), "text"}, table);
    return table;
}

/// A text of the game's tables in one language, by its key, from whichever table holds it.
std::string ReadText(std::string_view key, Language language) {
    static std::map<Language, TextTable> loaded;  // The tables do not change while the tests run.
    const auto [texts, isNew] = loaded.try_emplace(language);
    if (isNew) {
        for (const std::string_view path : kTextTables) texts->second.merge(ReadColumn(path, "Key", language));
    }
    const auto text = texts->second.find(key);
    if (text == texts->second.end()) throw std::runtime_error("no text " + std::string(key));
    return text->second;
}

/// Which tokens a text holds; variants may each repeat one, so how often does not count.
std::set<std::string> TokensOf(const std::string& text) {
    static const std::regex token(R"(\{[^{}]*\})");
    std::set<std::string> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
        tokens.insert(it->str());
    }
    return tokens;
}

/// Why a cell's variants would not parse, or nothing when they do (or it has none).
std::string TemplateFault(std::string_view text) {
    constexpr std::string_view marker = TemplateProcessor::kMarker;
    if (text.find(marker) == std::string_view::npos) return "";
    for (size_t end; (end = text.find(marker)) != std::string_view::npos;) {
        const std::string_view piece = text.substr(0, end);
        const size_t open = piece.find('^');
        const size_t close = piece.find('>', open);
        if (open == std::string_view::npos || close == std::string_view::npos) return "a variant lacks its ^header>";
        if (Strings::Trim(piece.substr(close + 1)).empty()) return "a variant is empty";
        for (const std::string& condition : Strings::Split(piece.substr(open + 1, close - open - 1), ',')) {
            const std::vector<std::string> sides = Strings::Split(condition, '=');
            if (sides.size() != 2 || Strings::Trim(sides[0]).empty() || Strings::Trim(sides[1]).empty()) {
                return "bad condition '" + condition + "'";
            }
        }
        text.remove_prefix(end + marker.size());
    }
    return Strings::Trim(text).empty() ? "" : "text after the last variant";
}

// Every language is checked against English, the seven of them in the one instantiation at the end.
class TextTablesTest : public testing::TestWithParam<Language> {
protected:
    LogCapture log;
};

TEST_P(TextTablesTest, EveryTextIsTranslatedWithTheSameTokensAndSoundVariants) {
    for (const std::string_view path : kTextTables) {
        const TextTable english = ReadColumn(path, "Key", Language::English);
        const TextTable translated = ReadColumn(path, "Key", GetParam());
        for (const auto& [key, source] : english) {
            const auto found = translated.find(key);
            ASSERT_NE(found, translated.end()) << path << ": " << key;
            const std::string& text = found->second;
            EXPECT_FALSE(Strings::Trim(text).empty()) << path << ": " << key << " is empty";
            EXPECT_EQ(TokensOf(text), TokensOf(source)) << path << ": " << key << ": " << text;
            EXPECT_EQ(TemplateFault(text), "") << path << ": " << key << ": " << text;
            EXPECT_EQ(TemplateFault(source), "") << path << ": " << key << " in English";
        }
    }
    EXPECT_THAT(log.warnings, IsEmpty()) << "rows with a missing or extra cell";
    EXPECT_THAT(log.errors, IsEmpty()) << "keys given twice";
}

TEST_P(TextTablesTest, EveryTemplatePropertyIsFilled) {
    const TextTable english = ReadColumn(kTemplateTable, "Object", Language::English);
    const TextTable properties = ReadColumn(kTemplateTable, "Object", GetParam());
    EXPECT_EQ(properties.size(), english.size());
    for (const auto& [key, property] : properties) EXPECT_FALSE(property.empty()) << key;
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST(TextTablesFaultTest, FindsBrokenVariants) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain ^text> without markers", ""},
        {"^Subject=m>il[variant]^Subject=f>elle[variant]", ""},
        {"^Subject=m, Team=Female>both[variant]", ""},
        {"il[variant]", "a variant lacks its ^header>"},
        {"^Subject=m>[variant]", "a variant is empty"},
        {"^Subject>il[variant]", "bad condition 'Subject'"},
        {"^Subject=m,>il[variant]", "bad condition ''"},
        {"^Subject=m>il[variant] stray", "text after the last variant"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(TemplateFault(text), fault) << text;
}

// In these languages an ordinal agrees with what it stands for. A driver may be a man or a woman, a car is feminine
// in some of them, and a team's ranking speaks of its cars, its staff or its drivers: so a place or a rank is
// written with the place's own word after the ordinal ("au 1er rang"), never as what the driver or the car is.
TEST(TextTablesPlacesTest, APlaceIsWrittenWithThePlacesOwnWord) {
    const struct {
        std::string_view path;
        std::string_view ordinal;
        std::string_view keyStart;
        bool inRussian;  // Its ordinals take a masculine word, and only a rank has one to take.
    } places[] = {
        {"text/race.csv", "{Subject:PositionOrdinal}", "", false},
        {"text/race.csv", "{Ordinal2}", "Podium.", false},
        {"text/people.csv", "{Ordinal2}", "", false},
        {"text/people.csv", "{Ordinal3}", "", false},
        {"text/world.csv", "{Ordinal}", "Rank.", true},
    };
    const struct {
        Language language;
        std::string_view placeWord;
    } languages[] = {
        {Language::French, "rang"},    {Language::Italian, "posto"},    {Language::German, "Platz"},
        {Language::Spanish, "puesto"}, {Language::Portuguese, "lugar"}, {Language::Russian, "результат"},
    };
    for (const auto& [path, ordinal, keyStart, inRussian] : places) {
        const TextTable english = ReadColumn(path, "Key", Language::English);
        for (const auto& [language, placeWord] : languages) {
            if (language == Language::Russian && !inRussian) continue;
            const TextTable translated = ReadColumn(path, "Key", language);
            for (const auto& [key, source] : english) {
                if (!key.starts_with(keyStart) || source.find(ordinal) == std::string::npos) continue;
                EXPECT_THAT(translated.at(key), testing::HasSubstr(std::string(ordinal) + " " + std::string(placeWord)))
                    << GetLanguageName(language) << ": " << key;
            }
        }
    }
}

// French sets a space before a colon, a semicolon, a question or exclamation mark and inside guillemets. A plain
// space there lets a wrapped text start its next line with the mark alone, so it must be a no-break space.
TEST(TextTablesFrenchTest, NoLineStartsWithAMarkThatBelongsToTheWordBefore) {
    static const std::regex breakable(" [:;?!]| »|« ");
    for (const std::string_view path : kTextTables) {
        for (const auto& [key, text] : ReadColumn(path, "Key", Language::French)) {
            EXPECT_FALSE(std::regex_search(text, breakable)) << path << ": " << key << ": " << text;
        }
    }
}

// French elides "de" before a vowel or a mute h (d'Armitage, d'Osborne), which a name filled in later cannot tell, so
// a label that names a car by its driver is written without one.
TEST(TextTablesFrenchTest, ACarNamedByItsDriverNeedsNoElision) {
    const std::string label = ReadText("EventPopup.CarOf", Language::French);
    EXPECT_THAT(label, testing::HasSubstr("{LastName}"));
    EXPECT_THAT(label, testing::Not(testing::HasSubstr("de {LastName}")));
}

// Spanish calls the feed "muro", so a pit wall that is only "el muro" sends the player to the feed's tab.
TEST(TextTablesSpanishTest, ThePitWallIsNeverJustTheWallThatNamesTheFeed) {
    for (const std::string_view path : kTextTables) {
        const TextTable spanish = ReadColumn(path, "Key", Language::Spanish);
        for (const auto& [key, english] : ReadColumn(path, "Key", Language::English)) {
            if (Strings::ToLower(english).find("pit wall") == std::string::npos) continue;
            EXPECT_THAT(Strings::ToLower(spanish.at(key)), testing::HasSubstr("muro de boxes")) << path << ": " << key;
        }
    }
}

// Every series name starts with its own noun (Coppa, Série, Campeonato), which takes an article after a preposition:
// a bare one before it reads "stagione di Coppa Challenge Foundry" or "saison de Championnat du monde Summit".
TEST(TextTablesSeriesTest, NoSeriesNameFollowsABarePreposition) {
    const struct {
        Language language;
        std::string_view prepositions;
    } languages[] = {
        {Language::Italian, "di|a|da|in|su|per|con|tra|fra"},
        {Language::French, "de|à|en|dans|pour|sur|avec|par|chez|contre"},
        {Language::Spanish, "de|a|en|para|con|por|sobre|desde|hasta|contra"},
    };
    for (const auto& [language, prepositions] : languages) {
        const std::regex bare(R"((^|[^\w'])()" + std::string(prepositions) + R"() \{Championship)", std::regex::icase);
        for (const std::string_view path : kTextTables) {
            for (const auto& [key, text] : ReadColumn(path, "Key", language)) {
                EXPECT_FALSE(std::regex_search(text, bare))
                    << GetLanguageName(language) << ": " << path << ": " << key << ": " << text;
            }
        }
    }
}

// An Italian article elides before a vowel, and a place or a share read aloud can start with one: "all'8º posto",
// "dall'11º", "all'80%", but "al 1º posto". A figure filled in later cannot tell which it needs, so no text sets an
// article or an articled preposition straight before one: "sale al {Ordinal2} posto" read "sale al 8º posto".
TEST(TextTablesItalianTest, NoArticleStandsBeforeAPlaceOrAShare) {
    static const std::regex articled(
        R"((^|[^\w'])((il|lo|la|i|gli|le|una|al|allo|alla|ai|agli|alle|dal|dallo|dalla|dai|dagli|dalle|del|dello|)"
        R"(della|dei|degli|delle|nel|nello|nella|nei|negli|nelle|sul|sullo|sulla|sui|sugli|sulle|col|coi) |)"
        R"((l|all|dall|dell|nell|sull)')\{(Ordinal\d?|[\w#]+:(PositionOrdinal|Place|Standing)|Percent|Chance)\})",
        std::regex::icase);
    for (const std::string_view path : kTextTables) {
        for (const auto& [key, text] : ReadColumn(path, "Key", Language::Italian)) {
            EXPECT_FALSE(std::regex_search(text, articled)) << path << ": " << key << ": " << text;
        }
    }
}

// A Russian ordinal has the one ending -й, which is a man's place ("3-й") or a woman's only in another case. So a
// text that places a driver gives the ordinal a noun it agrees with for both, "на 3-й позиции", and never leaves it
// standing alone after the name, as in "теперь 3-й".
TEST(TextTablesRussianTest, AnOrdinalThatPlacesADriverLeansOnANoun) {
    static const std::regex ordinal(R"(\{Ordinal\d?\}([.,;:!?]|$))");
    for (const std::string_view path : kTextTables) {
        for (const auto& [key, text] : ReadColumn(path, "Key", Language::Russian)) {
            if (text.find("{Subject:") == std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(text, ordinal)) << path << ": " << key << ": " << text;
        }
    }
}

// A Russian count stands in the genitive plural, as the labels write it ("Осталось гонок: 3"). A preposition that takes
// another case cannot lead into it: "Контракт на гонок: 2" read as broken Russian on every sponsor's offer.
TEST(TextTablesRussianTest, ACountedWordInTheGenitiveFollowsNoPrepositionOfAnotherCase) {
    static const std::regex governed(
        "(^|[\\s(«])(на|за|в|во|по|к|о|об|при|через|про) "
        "(гонок|кругов|очков|недель|дней|лет|сезонов|машин|пилотов|этапов)([\\s.,:;!?)»]|$)",
        std::regex::icase);
    for (const std::string_view path : kTextTables) {
        for (const auto& [key, text] : ReadColumn(path, "Key", Language::Russian)) {
            EXPECT_FALSE(std::regex_search(text, governed)) << path << ": " << key << ": " << text;
        }
    }
}

// These texts stand where they name nobody to agree with (a card, a popup, the list of achievements), or name a
// journalist of the feed, who has no gender to agree with, so they must read right for a woman and a man alike.
TEST(TextTablesPeopleTest, ATextThatNamesNobodyAgreesWithNobody) {
    const struct {
        std::string_view key;
        Language language;
        std::string_view mansWord;
    } cases[] = {
        {"Person.Talks.NotInterested", Language::French, "intéressé"},
        {"Person.Interim.Title", Language::Italian, "sostituirlo"},
        {"Tutorial.Result.Text", Language::Italian, "Tornato"},
        {"Academy.Graduation.PointsHelp", Language::French, "signé"},
        {"Achievement.5.Name", Language::French, "Dénicheur"},
        {"Achievement.5.Name", Language::German, "Talentsucher"},
        {"Achievement.5.Name", Language::Russian, "Охотник"},
        {"Signing.Sign", Language::French, "le pilote"},
        {"Tutorial.Welcome.Text", Language::Portuguese, "leva-o"},
        {"Tutorial.Week.Text", Language::Portuguese, "leva-o"},
        {"Debt.Countdown.One", Language::Portuguese, "obriga-o"},
        {"Feed.TransferWindowOpened.4", Language::French, "trompé"},
    };
    for (const auto& [key, language, mansWord] : cases) {
        EXPECT_THAT(ReadText(key, language), testing::Not(testing::HasSubstr(std::string(mansWord))))
            << GetLanguageName(language) << ": " << key;
    }
}

// A word that rates or marks something agrees with the caption beside it: the garage rates the car's tyre care and its
// fuel economy beside captions that are feminine nouns in these languages ("Efficienza: Bassa", not "Basso"), and a
// sponsor slot that waits for a facility is marked under a count of slots, a masculine noun (hueco, spazio, espaço,
// emplacement): "Bloqueado", not the facility's "Bloqueada".
TEST(TextTablesCarsTest, RatingAndLockWordsAgreeWithTheirCaptions) {
    const struct {
        std::string_view path;
        std::vector<std::string> keys;
        std::vector<std::pair<Language, std::string_view>> endings;
    } cases[] = {
        {"text/shell.csv",
         {"Widget.Rating.Low", "Widget.Rating.Medium", "Widget.Rating.High"},
         {{Language::French, "e"}, {Language::Italian, "a"}, {Language::Portuguese, "a"}, {Language::Russian, "я"}}},
        {"text/cars.csv",
         {"Sponsors.Locked"},
         {{Language::French, "é"}, {Language::Italian, "o"}, {Language::Spanish, "o"}, {Language::Portuguese, "o"}}},
    };
    for (const auto& [path, keys, endings] : cases) {
        for (const auto& [language, ending] : endings) {
            const TextTable table = ReadColumn(path, "Key", language);
            for (const std::string& key : keys) {
                ASSERT_TRUE(table.contains(key)) << key;
                EXPECT_TRUE(table.at(key).ends_with(ending)) << GetLanguageName(language) << ": " << table.at(key);
            }
        }
    }
}

// A text about a driver, a prospect, a member of staff or the player, or a post in which its sender speaks of
// themselves, reads right whether that person is a woman or a man: a word that bends with them has a variant for each,
// and where the text is written around it, the same words serve both.
TEST(TextTablesPeopleTest, ATextAboutSomeoneReadsRightForAWomanAndAMan) {
    const GenderedText cases[] = {
        {"Feed.TalksAbandoned.9", Language::German, "dem eigenen Fahrer", "der eigenen Fahrerin"},
        {"Feed.TalksAbandoned.9", Language::Italian, "il proprio pilota", "la propria pilota"},
        {"Feed.TalksAbandoned.9", Language::Spanish, "su propio piloto", "su propia piloto"},
        {"Feed.TalksAbandoned.9", Language::Portuguese, "piloto da própria", "piloto da própria"},
        {"Feed.TalksAbandoned.9", Language::French, "son propre pilote", "sa propre pilote"},
        {"Feed.BoughtPartFitted.2", Language::Italian, "tocca a me", "tocca a me"},
        {"Feed.ProspectSteady.3", Language::French, "régulier", "régulière"},
        {"Feed.ChampionLost.2", Language::Italian, "un \"campione\"", "mi ha chiamata \"campionessa\""},
        {"Feed.ChampionLost.2", Language::Spanish, "un solo \"campeón\"", "me ha llamado \"campeona\""},
        {"Feed.SessionReview.85", Language::Italian, "da tifoso", "da tifosa"},
        {"Feed.SessionReview.85", Language::Spanish, "como aficionado", "como aficionada"},
        {"Feed.FanChatter.11", Language::Italian, "fare lo stratega", "fare la stratega"},
        {"Feed.ChampionLost.4", Language::Portuguese, "com o pelotão", "com o pelotão"},
        {"Feed.RookieLost.3", Language::French, "de débutant ", "de débutante"},
        {"Feed.RookieLost.3", Language::Spanish, "de novato", "de novata"},
        {"Trait.Backmarker.Description", Language::Russian, "последнем месте", "последнем месте"},
        {"Feed.SessionReview.1", Language::Russian, "второе место", "второе место"},
        {"Event.TrackTest.Option2", Language::Italian, "il pilota", "la pilota"},
        {"Event.TrackTest.Option2", Language::German, "Den Fahrer", "Die Fahrerin"},
        {"Event.TrackTest.Option2", Language::Spanish, "al piloto", "a la piloto"},
        {"Event.TrackTest.Option2", Language::French, "votre pilote", "votre pilote"},
        {"Event.TrackTest.Option2", Language::Portuguese, "Treinar a pilotagem", "Treinar a pilotagem"},
        {"Event.ChampionsWeek.Title", Language::German, "nach dem Titel", "nach dem Titel"},
        {"Event.ChampionsWeek.Title", Language::Portuguese, "pós-título", "pós-título"},
        {"Event.ChampionsWeek.Title", Language::Russian, "после титула", "после титула"},
        {"Event.ChampionsDemands.Title", Language::Portuguese, "um título", "um título"},
        {"Event.ChampionsDemands.Title", Language::Russian, "Цена титула", "Цена титула"},
        {"Event.ChampionsDemands.Option1", Language::Portuguese, "do título", "do título"},
        {"Event.ChampionsDemands.Option1", Language::Russian, "достойный титула", "достойный титула"},
        {"Event.ViewersChoice.Body", Language::Russian, "Приз на выбор", "Приз на выбор"},
        {"Feed.FilmRoleTaken.1", Language::German, "Unser Star", "Unser Star"},
        {"Event.FilmRole.Body", Language::German, "Ihren Star", "Ihren Star"},
        {"Feed.SessionReview.109", Language::German, "verdienter Titel", "verdienter Titel"},
        {"Feed.WeekendPreview.86", Language::French, "je mise sur", "je mise sur"},
        {"Prospect.Trait.117.Description", Language::German, "der Coach", "der Coach"},
        {"Prospect.Trait.117.Description", Language::Portuguese, "ninguém diz", "ninguém diz"},
        {"Prospect.Trait.117.Description", Language::Russian, "не говорит", "не говорит"},
        {"Event.OffTheTools.Body", Language::German, "ich leite sie", "ich leite sie"},
        {"Event.SimulatorCamp.Body", Language::German, "komme schneller", "komme schneller"},
        {"Event.AmbassadorTour.Body", Language::French, "le visage", "le visage"},
        {"Event.AmbassadorTour.Body", Language::German, "als Gesicht", "als Gesicht"},
        {"Event.ConsultingWork.Title", Language::Spanish, "En préstamo", "En préstamo"},
        {"Event.ConsultingWork.Title", Language::Portuguese, "Por empréstimo", "Por empréstimo"},
        {"Feed.CareerStarted.2", Language::Italian, "il nuovo capo", "la nuova capo"},
        {"Feed.CareerStarted.3", Language::Italian, "Cambio al vertice", "Cambio al vertice"},
        {"Feed.SessionReview.58", Language::Italian, "farci caso", "farci caso"},
        {"Feed.RivalUpgrade.10", Language::Italian, "coraggioso", "coraggiosa"},
        {"Feed.RivalUpgrade.10", Language::Portuguese, "corajoso", "corajosa"},
        {"Feed.SponsorSigned.9", Language::French, "suis client.", "suis cliente"},
        {"Feed.SponsorSigned.9", Language::Italian, "un cliente", "una cliente"},
        {"Feed.SponsorSigned.9", Language::German, "Kunde.", "Kundin"},
        {"Feed.ChatShowAttended.1", Language::German, "Werbung für den", "Werbung für den"},
        {"Feed.WeekendPreview.96", Language::German, "mit der Führung", "mit der Führung"},
        {"Feed.FanChatter.11", Language::German, "Stratege sein", "Strategin sein"},
        {"Feed.TeammateRivalry.2", Language::German, "Der einzige Fahrer", "Die einzige Fahrerin"},
        {"Feed.TeammateRivalry.2", Language::Portuguese, "primeira pessoa", "primeira pessoa"},
        {"Feed.TeammateRivalry.1", Language::Russian, "С напарником", "С напарницей"},
        {"Feed.TeammateRivalry.4", Language::Russian, "С напарником", "С напарницей"},
        {"Feed.WantsTeammateLost.1", Language::German, "Ein neuer Teamkollege", "Eine neue Teamkollegin"},
        {"Feed.WantsTeammateLost.1", Language::Portuguese, "Um novo colega", "Uma nova colega"},
        {"Feed.WantsTeammateLost.1", Language::Russian, "Новый напарник", "Новая напарница"},
        {"Feed.WantsTeammateGained.3", Language::Russian, "опережает напарника", "опережает напарницу"},
        {"Feed.SessionReview.85", Language::Portuguese, "como adepto", "como adepta"},
        {"Feed.SessionReview.22", Language::Portuguese, "Quem venceu", "Quem venceu"},
        {"Achievement.10.Name", Language::German, "Spitzenklasse", "Spitzenklasse"},
        {"Achievement.10.Name", Language::Russian, "Лучшее в пелотоне", "Лучшее в пелотоне"},
        {"PitWall.Order.LetPass", Language::Spanish, "al compañero", "a la compañera"},
        {"PitWall.Order.LetPass", Language::Italian, "il compagno", "la compagna"},
        {"PitWall.Order.LetPass", Language::German, "Teamkollegen", "Teamkollegin"},
        {"PitWall.Order.LetPass", Language::French, "l'équipier", "l'équipière"},
        {"PitWall.Order.LetPass", Language::Portuguese, "o colega", "a colega"},
        {"PitWall.Order.LetPass", Language::Russian, "напарника", "напарницу"},
    };
    const TemplateProcessor templates;
    for (const GenderedText& text : cases) {
        const std::string read = ReadText(text.key, text.language);
        ExpectWordsForEachGender(text, [&](Gender gender) { return templates.Apply(read, {.gender = gender}); });
    }
}

// A market's column and the card of the person picked from it show the same figure, so the card's longer label
// must use the column's word for it: a fee that reads "Bonus" in the list and "Ingaggio" on the card looks like two
// different payments.
TEST_P(TextTablesTest, AColumnAndTheCardNameOneFigureWithOneWord) {
    const struct {
        std::string_view column, card;
    } figures[] = {
        {"Market.Column.Wage", "Person.Wage"},
        {"Market.Column.Release", "Person.ReleaseCost"},
        {"Staff.Column.Fee", "Staff.Fee"},
        {"Staff.Column.Design", "Staff.DesignPoints"},
    };
    const TextTable people = ReadColumn("text/people.csv", "Key", GetParam());
    for (const auto& [column, card] : figures) {
        // Less its last letter, so that a word bent by its case on the card ("разработки") still matches.
        std::u32string heading = Strings::Decode(Strings::ToLower(people.at(std::string(column))));
        heading.pop_back();
        EXPECT_THAT(Strings::ToLower(people.at(std::string(card))), testing::HasSubstr(Strings::Encode(heading)))
            << column << " / " << card;
    }
}

// The part market's note under its list explains the grade column, so it names the grade with the column's word: a
// note on "Die Note" under a column headed "Klasse" explains a figure that the list does not show.
TEST_P(TextTablesTest, TheOffersHintNamesTheGradeAsItsColumnDoes) {
    const TextTable cars = ReadColumn("text/cars.csv", "Key", GetParam());
    EXPECT_THAT(Strings::ToLower(cars.at("Offers.Hint")), testing::HasSubstr(Strings::ToLower(cars.at("Offers.Grade"))))
        << cars.at("Offers.Grade");
}

// A driver's development points are named on cards, captions and a title that all have room for the whole word, so
// none of them shortens it: an abbreviation in one of them reads as a figure of its own.
TEST_P(TextTablesTest, DevelopmentPointsAreNamedInFull) {
    for (const std::string_view key : {"Development.Points", "Effect.DevelopmentPoints", "Investment.Development"}) {
        EXPECT_THAT(ReadText(key, GetParam()), testing::Not(testing::HasSubstr("."))) << key;
    }
}

// An event that builds a chassis symbol into a part names it as the staff's design points are named, never as a
// driver's development points: "Entwicklungspunkt Kontrolle" read as a point for the driver to spend.
TEST_P(TextTablesTest, AChassisPointIsNotNamedAsADriversDevelopmentPoint) {
    const std::string chassisPoint = ReadText("Effect.DesignPoint", GetParam());
    const std::string developmentPoints = ReadText("Development.Points", GetParam());
    EXPECT_FALSE(Strings::ToLower(developmentPoints).starts_with(Strings::ToLower(chassisPoint))) << chassisPoint;
}

// A slot card offers both resuming its career and uploading it. Where a language loads a career with the word it
// would also use for uploading, the upload button reads as a second way in: it must say sending, not loading.
TEST_P(TextTablesTest, TheUploadButtonDoesNotReadAsLoading) {
    const TextTable shell = ReadColumn("text/shell.csv", "Key", GetParam());
    EXPECT_THAT(Strings::ToLower(shell.at("Load.Failed.Title")),
                testing::Not(testing::HasSubstr(Strings::ToLower(shell.at("Cloud.Upload")))));
}

// A weekend's card shows the track's tyre wear and fuel use one above the other. A fuel caption that is only the
// first word of the tyres' ("Consumo" under "Consumo gomme") reads as the same figure given twice.
TEST_P(TextTablesTest, FuelUseAndTyreWearReadAsTwoFigures) {
    const TextTable race = ReadColumn("text/race.csv", "Key", GetParam());
    const std::string tyres = Strings::ToLower(race.at("Weekend.TyreWear"));
    const std::string fuel = Strings::ToLower(race.at("Weekend.FuelUse"));
    EXPECT_FALSE(tyres.starts_with(fuel) || fuel.starts_with(tyres)) << tyres << " / " << fuel;
}

// An event's effect on the car's fuel or tyre rating is a signed change beside the rating, which rises as the car gets
// better. Named as the track's fuel use or tyre wear, which fall as it gets better, the change reads backwards:
// "Spritverbrauch -5%" promises a saving where the car loses one.
TEST_P(TextTablesTest, AnEffectOnARatingIsNotNamedAsTheTracksDemand) {
    const TextTable events = ReadColumn("text/events.csv", "Key", GetParam());
    const TextTable race = ReadColumn("text/race.csv", "Key", GetParam());
    const struct {
        std::string_view rating, demand;
    } pairs[] = {
        {"Effect.FuelRating", "Weekend.FuelUse"},
        {"Effect.TyreRating", "Weekend.TyreWear"},
    };
    for (const auto& [rating, demand] : pairs) {
        EXPECT_NE(Strings::ToLower(events.at(std::string(rating))), Strings::ToLower(race.at(std::string(demand))))
            << rating;
    }
}

// The top bar lists the upgrades being built by their group beside a way home that names the headquarters, so no
// group may share the headquarters' name: the factory's "База 25%" read as the headquarters half built.
TEST_P(TextTablesTest, NoGroupOfUpgradesIsNamedAsTheHeadquartersAre) {
    const std::string headquarters = Strings::ToLower(ReadColumn("text/shell.csv", "Key", GetParam()).at("Hub.Title"));
    const TextTable cars = ReadColumn("text/cars.csv", "Key", GetParam());
    for (const char* group : {"Upgrades.Tier.0", "Upgrades.Tier.1", "Upgrades.Tier.2"}) {
        EXPECT_NE(Strings::ToLower(cars.at(group)), headquarters) << group;
    }
}

// Texts that name the headquarters, the options' note on where the music plays and the tour that takes the player
// through them, name them as the screen's own title does: under "in der Fabrik" a German player looks among the
// factory's upgrades, and a tour that calls them "il quartier generale" or "штаб" over a screen headed "Sede" or "База"
// speaks of somewhere else.
TEST_P(TextTablesTest, TextsNameTheHeadquartersAsTheirTitleDoes) {
    const TextTable shell = ReadColumn("text/shell.csv", "Key", GetParam());
    const TextTable tutorial = ReadColumn("text/tutorial.csv", "Key", GetParam());
    // Less its last letter, so that a word bent by its case ("на базе") still matches.
    std::u32string headquarters = Strings::Decode(Strings::ToLower(shell.at("Hub.Title")));
    headquarters.pop_back();
    const std::pair<const TextTable*, const char*> texts[] = {{&shell, "Options.Music.Note"},
                                                              {&tutorial, "Tutorial.Welcome.Text"},
                                                              {&tutorial, "Tutorial.Hub.Text"},
                                                              {&tutorial, "Tutorial.Result.Text"}};
    for (const auto& [table, key] : texts) {
        EXPECT_THAT(Strings::ToLower(table->at(key)), testing::HasSubstr(Strings::Encode(headquarters))) << key;
    }
}

// The feed is dry in every language: its posts make their point without an exclamation mark, as the English ones do.
TEST_P(TextTablesTest, NoPostExclaims) {
    for (const auto& [key, text] : ReadColumn("text/feed.csv", "Key", GetParam())) {
        EXPECT_EQ(text.find('!'), std::string::npos) << key << ": " << text;
    }
}

// A post about building work at the headquarters may be about an upgrade of any group, so it never names the place
// by the factory's group: "In der Fabrik wird gebaut" sent a German player to look among the factory's upgrades for
// one of the business or the drivers.
TEST_P(TextTablesTest, BuildingWorkIsNotPlacedInTheFactoryGroup) {
    const std::string factory = Strings::ToLower(ReadColumn("text/cars.csv", "Key", GetParam()).at("Upgrades.Tier.0"));
    for (const auto& [key, text] : ReadColumn("text/feed.csv", "Key", GetParam())) {
        if (!key.starts_with("Feed.Upgrade")) continue;
        EXPECT_THAT(Strings::ToLower(text), testing::Not(testing::HasSubstr(factory))) << key << ": " << text;
    }
}

// The tour sends the player to what it speaks of by the label that stands on it: qualifying's cars wait in the garage
// until sent out, and a tour that does not name the button leaves its clock running on them; a stop is called with the
// button that appears once the race runs; and the chassis totals add up the symbols of every part fitted, bought or
// designed, which the part offers list under their chassis column.
TEST_P(TextTablesTest, TheTourNamesWhatItPointsToByItsLabel) {
    const TextTable tutorial = ReadColumn("text/tutorial.csv", "Key", GetParam());
    const TextTable race = ReadColumn("text/race.csv", "Key", GetParam());
    const TextTable cars = ReadColumn("text/cars.csv", "Key", GetParam());
    const TextTable shell = ReadColumn("text/shell.csv", "Key", GetParam());
    const struct {
        std::string_view hint;
        const TextTable& labels;
        std::string_view label;
    } pairs[] = {
        {"Tutorial.Qualifying.Orders", race, "Race.Control.SendOut"},
        {"Tutorial.Race.Stops", race, "Race.Control.Pit"},
        {"Tutorial.CarDetail.Text", cars, "Cars.Chassis"},
        {"Tutorial.Cars.Offers", shell, "Tab.PartOffers"},
    };
    for (const auto& [hint, labels, label] : pairs) {
        EXPECT_THAT(tutorial.at(std::string(hint)), testing::HasSubstr(labels.at(std::string(label)))) << hint;
    }
}

// A race pays its points at once, but the prize money only comes with the season's final standings: the tour's word
// after the first race says so in the terms of the accounts and of the season's history, so that nobody looks for
// prize money in the accounts after every race.
TEST_P(TextTablesTest, TheTourAfterTheRaceSaysWhenThePrizeMoneyComes) {
    const TextTable tutorial = ReadColumn("text/tutorial.csv", "Key", GetParam());
    const TextTable season = ReadColumn("text/season.csv", "Key", GetParam());
    const std::string text = Strings::ToLower(tutorial.at("Tutorial.Result.Text"));
    for (const char* term : {"Finance.Category.Prizes", "History.Final"}) {
        EXPECT_THAT(text, testing::HasSubstr(Strings::ToLower(season.at(term)))) << term;
    }
}

std::string NameOf(const testing::TestParamInfo<Language>& info) {
    return std::string(GetLanguageName(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextTablesTest,
                         testing::Values(Language::English, Language::French, Language::Italian, Language::German,
                                         Language::Spanish, Language::Portuguese, Language::Russian),
                         NameOf);

}  // namespace
}  // namespace undercut
