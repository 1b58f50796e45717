/*
 * Writes lap times, gaps, durations, ordinals and dates for display. Lap times, gaps and
 * clock-like durations are split into units and laid out through the digit patterns of
 * `NumberFormatting`. Worded durations and ranks come from `Localisation`, and their number or
 * inner text must be put into the shared `TextValues` before the text is fetched. `FormatDate`
 * uses ICU formats cached per thread, language and style, while the key functions only build names
 * for the localisation table.
 */
#include "text/TimeFormatting.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/MathUtility.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TextValues.h"

namespace undercut::GameUtility {
namespace {

constexpr std::string_view kNoLapTime = "-.---";
constexpr int kLastOrdinal = 100;
constexpr int kTeamsInASeries = 10;

// These complete localisation keys and are not shown themselves, so they stay English in each
// language. January is index 0.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Indexed by the number of the day of the week, with Sunday as 0.
constexpr const char* kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// ICU skeletons: the fields wanted, which the locale's own pattern then orders and inflects.
constexpr std::array<const char*, 4> kDateSkeletons = {"dMMMM", "dMMMMy", "EEEEdMMMMy", "EEEEdMMMy"};

void ThrowOnFailure(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Date format: ") + u_errorName(status));
}

std::unique_ptr<icu::SimpleDateFormat> MakeDateFormat(Language language, DateStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(GetLocaleId(language));
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    ThrowOnFailure(status);
    // The style's number is the index into `kDateSkeletons`, so the order of that array and the
    // values of `DateStyle` must change together.
    const icu::UnicodeString pattern =
        generator->getBestPattern(icu::UnicodeString(At(kDateSkeletons, static_cast<int>(style))), status);
    ThrowOnFailure(status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    ThrowOnFailure(status);
    // Game dates carry no zone: write them as they are.
    format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
    return format;
}

int RoundHalfToEven(double value) {
    // Relies on the default floating-point rounding mode, in which 2.5 gives 2 and 3.5 gives 4.
    return Math::ToInt(std::nearbyint(value));
}

void DropToTenths(std::string& builder) {
    // Expects a text that ends in three decimals: 1.234 becomes 1.2, cut rather than rounded.
    builder.resize(builder.size() - 2);
}

/// Takes the whole units out of the seconds.
int TakeUnits(float& seconds, float secondsPerUnit) {
    // The reference keeps the remainder for the next, smaller unit: 83.5 with 60 per unit returns
    // 1 and leaves 23.5.
    const int units = Math::ToInt(seconds / secondsPerUnit);
    seconds -= static_cast<float>(units) * secondsPerUnit;
    return units;
}

std::string CountUnits(std::string_view unitKey, int count) {
    // The text shows its number from here, so this must be set before `GetText`.
    TextValues::number = count;
    return Localisation::GetText(Localisation::GetCountKey(unitKey, count));
}

}  // namespace

std::string FormatLapTime(bool dropLastTwo, float seconds) {
    return BuildString([&](std::string& builder) { AppendLapTime(builder, dropLastTwo, seconds); });
}

void AppendLapTime(std::string& builder, bool dropLastTwo, float seconds) {
    if (Math::Approximately(seconds, 0.0f)) {
        builder += kNoLapTime;
        return;
    }
    // Rounds the whole time once, before it is split, so that a carry reaches the minutes: 59.9996
    // becomes 60,000 ms and shows as 1:00.000.
    const TimeSpan time{std::llrint(double{seconds} * 1000.0)};
    if (time.Minutes() != 0) {
        AppendPattern3(builder, "0:00.000", time.Minutes(), time.Seconds(), time.Milliseconds(), true);
    } else {
        AppendPattern(builder, "0.000", time.Seconds(), time.Milliseconds(), true);
    }
    // The placeholder for no time has returned above and keeps its full length.
    if (dropLastTwo) DropToTenths(builder);
}

std::string FormatTimeGap(bool dropLastTwo, float seconds) {
    return BuildString([&](std::string& builder) { AppendTimeGap(builder, dropLastTwo, seconds); });
}

void AppendTimeGap(std::string& builder, bool dropLastTwo, float seconds) {
    // Zero, and a negative value too close to it to matter, gets a plus. The sign is written here,
    // so the split below works on the absolute value.
    builder += seconds < 0 && !MathUtility::IsZero(seconds) ? '-' : '+';
    // Seconds as the largest unit keep a long gap in seconds: 75.25 stays 75 and 250 ms instead of
    // becoming a minute and a quarter.
    const DurationParts gap = SplitDuration(std::abs(seconds), LargestUnit::Seconds);
    AppendPattern(builder, Localisation::GetSecondsPattern(true), gap.seconds, gap.milliseconds, true);
    if (dropLastTwo) DropToTenths(builder);
}

DurationParts SplitDuration(float seconds, LargestUnit largest) {
    DurationParts parts{};
    // Units must be taken from the largest down, as each call works on what the previous one left.
    // With hours as the largest, 3725.25 gives 1 hour, 2 minutes, 5 seconds and 250 ms. A unit
    // above the largest stays 0 and its time stays in the smaller ones.
    if (largest == LargestUnit::Hours) parts.hours = TakeUnits(seconds, 3600.0f);
    if (largest != LargestUnit::Seconds) parts.minutes = TakeUnits(seconds, 60.0f);
    parts.seconds = TakeUnits(seconds, 1.0f);
    parts.milliseconds = Math::ToInt(seconds * 1000.0f);
    return parts;
}

std::string FormatDuration(float seconds) {
    const DurationParts parts = SplitDuration(seconds);
    return BuildString([&](std::string& builder) {
        // The hours appear only when there are some: 125 seconds give 2:05 and 3725 give 1:02:05.
        // Milliseconds are dropped.
        if (parts.hours <= 0) {
            AppendPattern(builder, "0:00", parts.minutes, parts.seconds, false);
        } else {
            AppendPattern3(builder, "0:00:00", parts.hours, parts.minutes, parts.seconds, false);
        }
    });
}

std::string FormatTimeSpan(TimeSpan span) {
    // The unit is chosen by the exact length and the count is rounded afterwards, so 6.8 days
    // reads as 7 days, not as a week. Weeks are counted from the rounded days: 10 days make 1 week
    // and 11 make 2.
    const int days = RoundHalfToEven(span.TotalDays());
    if (span.TotalDays() >= 7) return CountUnits("Duration.Weeks", std::max(1, RoundHalfToEven(days / 7.0)));
    if (span.TotalDays() >= 1) return CountUnits("Duration.Days", days);
    if (span.TotalHours() < 1) return Localisation::GetText("Duration.UnderAnHour");
    return CountUnits("Duration.Hours", RoundHalfToEven(span.TotalHours()));
}

std::string GetOrdinalKey(int n) {
    if (n < 1 || n > kLastOrdinal) {
        Log::Warning("There is no ordinal for ", n);
        // Beyond the range the plain number is returned in place of a key, so 101 gives "101".
        // Zero alone is treated as 1, after the warning.
        if (n != 0) return std::to_string(n);
    }
    return "Ordinal." + std::to_string(std::max(n, 1));
}

std::string GetOrdinalText(int n) {
    std::string key = GetOrdinalKey(n);
    // The fallback shows the key itself, which is how a plain number from `GetOrdinalKey` reaches
    // the screen.
    return Localisation::HasKey(key) ? Localisation::GetText(key) : key;
}

void AppendOrdinal(std::string& builder, int n) {
    builder += GetOrdinalText(n);
}

std::string GetOrdinalPhrase(int n) {
    // Nothing is better than first, so the phrase starts at 2.
    if (n < 2) return GetOrdinalText(n);
    TextValues::text = GetOrdinalText(n);
    return Localisation::GetText("Ordinal.OrBetter");
}

std::string GetPlaceText(int place, bool shared) {
    return place < 1 ? "-" : (shared ? "=" : "") + GetOrdinalText(place);
}

std::string GetPositionText(int n) {
    if (n == 1) return Localisation::GetText("Rank.Best");
    // The last of the ten teams is named as the worst; the places between are counted from the
    // best.
    if (n == kTeamsInASeries) return Localisation::GetText("Rank.Worst");
    TextValues::text = GetOrdinalText(n);
    return Localisation::GetText("Rank.NthBest");
}

int GetAgeInYears(DateTime birth, DateTime today) {
    // Pairs compare the month first and the day only within the same month. Someone born on 20
    // June 1990 is still 29 on 19 June 2020. A birthday on 29 February counts from 1 March in a
    // common year.
    const bool beforeBirthday = std::pair(today.Month(), today.Day()) < std::pair(birth.Month(), birth.Day());
    return today.Year() - birth.Year() - (beforeBirthday ? 1 : 0);
}

std::string FormatDate(DateTime date, DateStyle style) {
    thread_local std::map<std::pair<Language, DateStyle>, std::unique_ptr<icu::SimpleDateFormat>> formats;
    std::unique_ptr<icu::SimpleDateFormat>& format = formats[{Localisation::GetLanguage(), style}];
    if (!format) format = MakeDateFormat(Localisation::GetLanguage(), style);

    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    ThrowOnFailure(status);
    // A new calendar holds the present moment. Clearing it keeps the current seconds and
    // milliseconds out of the result.
    calendar.clear();
    // ICU counts months from 0. The calendar and the format both use GMT, so the day cannot shift
    // between them.
    calendar.set(date.Year(), date.Month() - 1, date.Day(), date.TimeOfDay().Hours(), date.TimeOfDay().Minutes());
    const UDate instant = calendar.getTime(status);
    ThrowOnFailure(status);
    icu::UnicodeString formatted;
    format->format(instant, formatted);
    std::string text;
    return formatted.toUTF8String(text);
}

std::string FormatDateTime(DateTime date) {
    // This layout is the same in each language and only the month's name is translated; 9:07 on
    // the 5th shows 05 and 09:07.
    return fmt::format("{:02} {} {}, {:02}:{:02}", date.Day(), Localisation::GetText(GetDateMonthKey(date)),
                       date.Year(), date.TimeOfDay().Hours(), date.TimeOfDay().Minutes());
}

std::string GetMonthKey(DateTime date) {
    // `Month` counts from 1 and the table of names from 0.
    return GetEnumKey(date.Month() - 1);
}

std::string GetEnumKey(int monthIndex) {
    return std::string("QZR_Shared_Month_") + At(kMonthNames, monthIndex);
}

std::string GetDateMonthKey(DateTime date) {
    return GetDateMonthKey(date.Month() - 1);
}

std::string GetDateMonthKey(int monthIndex) {
    // The short form differs only in the prefix: the key still ends in the full name, as in
    // QZR_Shared_ShortMonth_January.
    return std::string("QZR_Shared_ShortMonth_") + At(kMonthNames, monthIndex);
}

std::string GetWeekdayKey(DateTime date) {
    return GetWeekdayKey(ToInt(date.GetDayOfWeek()));
}

std::string GetWeekdayKey(int dayNumber) {
    return std::string("QZR_Shared_Weekday_") + At(kWeekdayNames, dayNumber);
}

std::string GetShortWeekdayKey(DateTime date) {
    return std::string("QZR_Shared_ShortWeekday_") + At(kWeekdayNames, ToInt(date.GetDayOfWeek()));
}

}  // namespace undercut::GameUtility
