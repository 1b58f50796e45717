#pragma once

#include <string>

#include "base/DateTime.h"

namespace undercut::GameUtility {

// Lap times and gaps, in seconds. `dropLastTwo` shows tenths in place of thousandths.

/// 1:23.457, or a placeholder for no time.
std::string FormatLapTime(bool dropLastTwo, float seconds);
void AppendLapTime(std::string& builder, bool dropLastTwo, float seconds);
/// +1.234, always with its sign.
std::string FormatTimeGap(bool dropLastTwo, float seconds);
void AppendTimeGap(std::string& builder, bool dropLastTwo, float seconds);

// Durations.

struct DurationParts {
    int hours, minutes, seconds, milliseconds;
};
enum class LargestUnit { Hours, Minutes, Seconds };

/// Every part is cut off rather than rounded; those above the largest unit are 0.
DurationParts SplitDuration(float seconds, LargestUnit largest = LargestUnit::Hours);
/// 59:59, or 1:00:00 from an hour on.
std::string FormatDuration(float seconds);
/// "3 weeks", "1 day", "5 hours".
std::string FormatTimeSpan(TimeSpan span);

// Ordinals. Outside 1..100 they are plain digits, except that 0 counts as 1.

std::string GetOrdinalKey(int n);
std::string GetOrdinalText(int n);
void AppendOrdinal(std::string& builder, int n);
/// "1st", or from 2 on "3rd or better".
std::string GetOrdinalPhrase(int n);
/// A ranking's place, "=1st" where it is shared, and a dash for none.
std::string GetPlaceText(int place, bool shared);
/// A place among ten teams: "Best", "3rd best" or "Worst".
std::string GetPositionText(int n);

// Dates.

int GetAgeInYears(DateTime birth, DateTime today);

/// Which parts of a date to write. The language shown decides their order, words and grammatical case, so that
/// "7 April" reads "7 апреля" and not "7 апрель".
enum class DateStyle {
    DayMonth = 0,              // April 7
    DayMonthYear = 1,          // April 7, 2017 in English; 7. April 2017 in German
    WeekdayDayMonthYear = 2,   // Friday, April 7, 2017
    WeekdayDayShortMonth = 3,  // Friday, Apr 7, 2017
};
std::string FormatDate(DateTime date, DateStyle style);
/// 07 Apr 2017, 14:30
std::string FormatDateTime(DateTime date);
/// The month's full name.
std::string GetMonthKey(DateTime date);
/// The same for a month index, from 0 for January.
std::string GetEnumKey(int monthIndex);
/// The month's short name.
std::string GetDateMonthKey(DateTime date);
std::string GetDateMonthKey(int monthIndex);
/// A day number counts from 0 for Sunday.
std::string GetWeekdayKey(DateTime date);
std::string GetWeekdayKey(int dayNumber);
/// The day's short name, as over the columns of a calendar.
std::string GetShortWeekdayKey(DateTime date);

// Units. The order of the operations decides the last bit, which the simulation depends on.

constexpr float MinutesToSeconds(float minutes) {
    return minutes * 60.0f;
}
constexpr float SecondsToMinutes(float seconds) {
    return seconds / 60.0f;
}
constexpr float SecondsToHours(float seconds) {
    return seconds / 60.0f / 60.0f;
}
constexpr float HoursToSeconds(float hours) {
    return hours * 60.0f * 60.0f;
}
constexpr float MphToMetresPerSecond(float mph) {
    return mph * 0.00027777778f * 1609.344f;
}
constexpr float MilesToMetres(float miles) {
    return miles * 1609.344f;
}
constexpr float MetresToMiles(float metres) {
    return metres * 0.0006213712f;
}
constexpr float MpsToMph(float metresPerSecond) {
    return MetresToMiles(metresPerSecond * 3600.0f);
}
constexpr float MpsToKmh(float metresPerSecond) {
    return metresPerSecond * 3600.0f / 1000.0f;
}
constexpr double BytesToMegabytes(int64_t bytes) {
    return static_cast<float>(bytes) * 0.0009765625f * 0.0009765625f;
}

}  // namespace undercut::GameUtility
