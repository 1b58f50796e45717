#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace undercut {

/// A signed length of time, to the millisecond.
struct TimeSpan {
    static constexpr std::int64_t MillisecondsPerDay = 86'400'000;

    std::int64_t milliseconds = 0;

    /// Rounded to a whole millisecond, halves to even. Throws for a number that is none or that the span cannot hold.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The places of d.hh:mm:ss.mmm.
    constexpr int Days() const { return static_cast<int>(milliseconds / MillisecondsPerDay); }
    constexpr int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(milliseconds % 1000); }

    constexpr double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

/// A date of the civil calendar with a time of day and no zone; 1 January of year 1 by default.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The local time of the machine, not of the game.
    static DateTime Now();
    static DateTime MaxValue() { return {9999, 12, 31, 23, 59, 59}; }
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year) { return DaysInMonth(year, 2) == 29; }

    int Year() const;
    int Month() const;      // 1..12
    int Day() const;        // 1..31
    int DayOfYear() const;  // 1..366
    DayOfWeek GetDayOfWeek() const;
    /// Weeks begin on `firstDay`, and week 1 is the one that holds 1 January, however little of it.
    int WeekOfYear(DayOfWeek firstDay = DayOfWeek::Sunday) const;
    TimeSpan TimeOfDay() const;
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// "2017-03-05 14:00:00", for logs and files.
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Clamps the day to the month that it lands in.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne + span); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne - span); }
    constexpr TimeSpan operator-(DateTime other) const { return sinceYearOne - other.sinceYearOne; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(TimeSpan sinceYearOne) : sinceYearOne(sinceYearOne) {}

    TimeSpan sinceYearOne;
};

}  // namespace undercut
