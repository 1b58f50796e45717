/*
 * Pins down the exact output of the formatting, colour and rating helpers, mostly as tables that
 * pair a call with the text or value it must give. Money, times and dates follow the language set
 * in Localisation, which is state shared by the tests, so a body expects to start in English,
 * switches where it needs another language and leaves the reset to the fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "text/ColourUtility.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TextUtility.h"
#include "text/TimeFormatting.h"

namespace undercut {
namespace {

using namespace GameUtility;

class FormattingTest : public testing::Test {
protected:
    // Without this the language a test sets last would carry over into the next, where English
    // texts such as "Just now" are expected.
    void TearDown() override { Localisation::SetLanguage(Language::English); }

    /// Pairs of what came out and what should have.
    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
        // The pairs are built before the call, so a whole list is written in the language current
        // at that moment; a change of language needs a new list after it.
        for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    }
    // Lets a function that appends to a caller's builder stand in a table of texts. It is called
    // through a pointer, which carries no default arguments, so the call must spell them all out.
    template <typename Append, typename... Args>
    static std::string Written(Append append, Args... args) {
        std::string builder;
        append(builder, args...);
        return builder;
    }
};

// The width counts digits without the sign, so -5 at width 3 is "-005", and zero at width 0 writes
// nothing. INT_MIN is here because its positive counterpart does not fit an int. Fractions given
// in thousandths are cut from the left: 45 is 045 and yields "04". A percentage that rounds to
// zero loses its minus.
TEST_F(FormattingTest, WritesWholeNumbersAndDigitPatterns) {
    ExpectTexts({
        {Written(AppendInt, -5, 3), "-005"},
        {Written(AppendInt, 0, 0), ""},
        {Written(AppendInt, INT_MIN, 1), "-2147483648"},
        {FormatSignedInt(0, false), "0"},
        {FormatSignedInt(0, true), "+0"},
        {FormatSignedInt(-3, true), "-3"},
        {Written(AppendDigits, 45, 2, true), "04"},
        {Written(AppendDigits, 1234, 2, false), "12"},
        {Written(AppendPattern, "00.000", 5, 123, true), "05.123"},
        {Written(AppendPattern3, "0:00.0", 1, 2, 345, true), "1:02.3"},
        {FormatPercent(true, true, 0.123f, 1), "+12.3%"},
        {FormatPercent(false, false, 0.5f, 2), "50%"},
        {FormatPercent(true, false, -0.004f, 0), "0%"},
    });
}

TEST_F(FormattingTest, LaysMoneyOutAsTheLanguageDoes) {
    ExpectTexts({
        {FormatCurrency(1'234'567), "$1,234,567"},
        {FormatCurrencyLong(-12'345'678'901), "-$12,345,678,901"},
        {FormatCurrencyFloat(2.5f, 2), "$2.50"},
        {FormatCurrency(0), "$0"},
    });
    Localisation::SetLanguage(Language::German);
    // In German the sign of the currency follows a positive amount after a no-break space, but a
    // negative one keeps it in front.
    ExpectTexts({{FormatCurrency(1'234'567), "1.234.567\u00a0$"}, {FormatCurrency(-1'234'567), "-$1.234.567"}});
    Localisation::SetLanguage(Language::Russian);
    EXPECT_EQ(FormatCurrencyFloat(12'345.5f, 1), "12\u00a0345,5\u00a0$");
    // The Portuguese texts are those of Portugal, and so is the money.
    Localisation::SetLanguage(Language::Portuguese);
    EXPECT_EQ(FormatCurrency(4'650'000), "4\u00a0650\u00a0000\u00a0$");
}

// True asks for the short form, which cuts to tenths: 83.4567 is "1:23.4", while the long form
// rounds to "1:23.457". Rounding comes before the split into minutes, so 59.9996 becomes
// "1:00.000". Lap times drop whole hours (3725 s is 62:05, written "2:05.000"), gaps stay in
// seconds, and a gap cut to zero reads "+0.000" whatever its sign.
TEST_F(FormattingTest, RoundsLapTimesButCutsGapsOff) {
    ExpectTexts({
        {FormatLapTime(false, 83.4567f), "1:23.457"},
        {FormatLapTime(true, 83.4567f), "1:23.4"},
        {FormatLapTime(false, 5.25f), "5.250"},
        {FormatLapTime(false, 59.9996f), "1:00.000"},
        {FormatLapTime(false, 3725), "2:05.000"},
        {FormatLapTime(true, 0), "-.---"},
        {FormatTimeGap(false, -0.000001f), "+0.000"},
        {FormatTimeGap(true, -1.5f), "-1.5"},
        {FormatTimeGap(false, 0.1239f), "+0.123"},
        {FormatTimeGap(false, 75.5f), "+75.500"},
        {FormatDuration(3599), "59:59"},
        {FormatDuration(3600), "1:00:00"},
    });
    Localisation::SetLanguage(Language::French);
    EXPECT_EQ(FormatTimeGap(false, 1.5f), "+1,500");
}

// A span's unit is chosen before rounding, so 23.6 hours is "24 hours" and 6.6 days "7 days", not
// the next unit up. Ten days are 1.43 weeks and round to 1, eleven are 1.57 and round to 2.
TEST_F(FormattingTest, WordsSpansOrdinalsAndDates) {
    ExpectTexts({
        {FormatTimeSpan(TimeSpan::FromMinutes(30)), "Just now"},
        {FormatTimeSpan(TimeSpan::FromHours(23.6)), "24 hours"},
        {FormatTimeSpan(TimeSpan::FromDays(6.6)), "7 days"},
        {FormatTimeSpan(TimeSpan::FromDays(10)), "1 week"},
        {FormatTimeSpan(TimeSpan::FromDays(11)), "2 weeks"},
        {GetOrdinalText(0), "1st"},
        {GetOrdinalText(12), "12th"},
        {GetOrdinalText(22), "22nd"},
        {GetOrdinalText(101), "101"},
        {Written(AppendOrdinal, -4), "-4"},
        {GetOrdinalPhrase(3), "3rd or better"},
        {GetPositionText(2), "2nd best"},
        {GetPositionText(10), "Worst"},
        {FormatDateTime({2017, 3, 5, 9, 7}), "05 Mar 2017, 09:07"},
    });
    Localisation::SetLanguage(Language::Russian);
    ExpectTexts({{GetOrdinalPhrase(3), "3-й или выше"}, {FormatDateTime({2017, 3, 5}), "05 марта 2017, 00:00"}});

    // The birthday itself counts: the day before it still gives 26.
    EXPECT_EQ(GetAgeInYears({1990, 3, 6}, {2017, 3, 5}), 26);
    EXPECT_EQ(GetAgeInYears({1990, 3, 6}, {2017, 3, 6}), 27);
}

TEST_F(FormattingTest, WritesDatesInTheGrammarOfTheLanguage) {
    const DateTime day(2017, 4, 7);
    const struct {
        Language language;
        DateStyle style;
        std::string_view expected;
    } cases[] = {
        {Language::English, DateStyle::DayMonth, "April 7"},
        {Language::English, DateStyle::WeekdayDayMonthYear, "Friday, April 7, 2017"},
        {Language::Russian, DateStyle::DayMonth, "7 апреля"},
        {Language::Russian, DateStyle::DayMonthYear, "7 апреля 2017\u202fг."},  // A narrow no-break space.
        {Language::German, DateStyle::DayMonth, "7. April"},
    };
    for (const auto& each : cases) {
        Localisation::SetLanguage(each.language);
        EXPECT_EQ(FormatDate(day, each.style), each.expected) << static_cast<int>(each.style);
    }
}

// Values outside the scale take the colour of its nearer end, even 1e12, which no int could hold.
// A maximum of 0 would mean dividing zero by zero, and gives red.
TEST_F(FormattingTest, ScaleColourStaysOnTheScale) {
    const Color red = RgbColour(242, 39, 55);
    const Color green = RgbColour(28, 172, 97);
    for (const float value : {-50.0f, 0.0f}) EXPECT_EQ(GetScaleColour(value, 100), red);
    for (const float value : {99.9f, 100.0f, 1e12f}) EXPECT_EQ(GetScaleColour(value, 100), green);
    EXPECT_EQ(GetScaleColour(0, 0), red);
}

TEST_F(FormattingTest, StarsRoundingAndSignColoursKeepTheirBounds) {
    const std::pair<float, int> stars[] = {{0.19999f, 1}, {0.2f, 2}, {0.99f, 5}, {1, 6}, {std::nanf(""), 6}};
    for (const auto& [rating, expected] : stars) EXPECT_EQ(RatingToStars(rating), expected) << rating;
    // These results fit adding 500 and cutting toward zero: 1499 becomes 1999 and then 1000, -600
    // becomes -100 and then 0.
    const std::pair<int, int> thousands[] = {{1499, 1000}, {1500, 2000}, {-600, 0}, {-1600, -1000}};
    for (const auto& [amount, expected] : thousands) EXPECT_EQ(RoundToThousand(amount), expected) << amount;

    EXPECT_EQ(GetSignColour(0), RgbColour(240, 240, 240));
    EXPECT_EQ(GetAmountColour(0.7f), RgbColour(240, 240, 240));
    EXPECT_EQ(GetAmountColour(1.0f), RgbColour(131, 212, 87));
    // Alpha is read on the byte scale only above 1, so an opaque 1 stays opaque.
    EXPECT_EQ(ColourFromBytes(255, 0, 51, 1), MakeColour(1, 0, 0.2f, 1));
    EXPECT_EQ(ColourFromBytes(255, 0, 51, 51), MakeColour(1, 0, 0.2f, 0.2f));
}

TEST_F(FormattingTest, TreatsTextAsCharactersRatherThanBytes) {
    ExpectTexts({
        {Capitalise("ёлкин"), "Ёлкин"},
        {StripTags("<b>bold</b>"), "bold"},
        {StripTags("a<b>c<d"), "ac<d"},
        {StripTags("x>y"), "x>y"},
    });
    // Å begins with a byte above every ASCII letter in UTF-8, so a comparison of bytes would put
    // Åkerlund after Belov.
    EXPECT_LT(CompareText("Åkerlund", "Belov"), 0);
}

}  // namespace
}  // namespace undercut
