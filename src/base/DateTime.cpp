/*
 * Does calendar arithmetic on one signed count of milliseconds since the start of year 1. The
 * constructor turns a civil date into that count with the day numbers of `std::chrono`, and the
 * getters go back through `CivilDay`, working the date out anew at each call. `CivilDay` needs
 * `Date()`, which needs `TimeOfDay`, so `TimeOfDay` must work on the bare count and never call a
 * calendar getter.
 */
#include "base/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace undercut {
namespace {

namespace chrono = std::chrono;

// Day zero of the count; a default `DateTime` stands for the same day.
constexpr chrono::sys_days YearOne = chrono::year(1) / 1 / 1;

chrono::sys_days CivilDay(DateTime date) {
    // Cutting the time off first makes the division exact, so dates before year 1 do not round
    // towards zero onto the wrong day.
    return YearOne + chrono::days((date.Date() - DateTime()).Days());
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double milliseconds = std::nearbyint(seconds * 1000);  // Halves to even.
    if (std::isnan(milliseconds)) throw std::invalid_argument("A time span of no number of seconds");
    // 2^63, the first count of milliseconds that the span cannot hold, is exact as a double.
    constexpr double kLimit = 9'223'372'036'854'775'808.0;
    // Infinity ends up here as well. The upper bound is exclusive because 2^63 itself does not
    // fit, while -2^63 does.
    if (!(milliseconds >= -kLimit && milliseconds < kLimit)) {
        throw std::overflow_error(fmt::format("A time span of {} s is out of range", seconds));
    }
    return {static_cast<std::int64_t>(milliseconds)};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // `DaysInMonth` throws for a bad month by itself. Hours, minutes and seconds are not checked
    // and simply add up, so hour 24 gives midnight of the next day.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        throw std::out_of_range(fmt::format("There is no date {}-{}-{}", year, month, day));
    }
    const chrono::sys_days civil = chrono::year(year) / month / day;
    sinceYearOne = TimeSpan::FromDays(static_cast<double>((civil - YearOne).count())) +
                   TimeSpan::FromSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Now() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `std::tm` stops at whole seconds, so the milliseconds are taken from the clock and added
    // afterwards.
    const auto fraction = chrono::floor<chrono::milliseconds>(now - chrono::system_clock::from_time_t(seconds));
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           TimeSpan{fraction.count()};
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range(fmt::format("There is no month {}", month));
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(CivilDay(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CivilDay(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(CivilDay(*this)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>(chrono::weekday(CivilDay(*this)).c_encoding());
}

int DateTime::WeekOfYear(DayOfWeek firstDay) const {
    // Days from the start of the week to 1 January; the + 7 keeps the remainder from going
    // negative. In 2020, which began on a Wednesday, it is 3 for weeks from Sunday, so 4 January
    // gives (3 + 3) / 7 + 1 = 1 and 5 January gives 2.
    const int daysBeforeNewYear =
        (static_cast<int>(DateTime(Year(), 1, 1).GetDayOfWeek()) - static_cast<int>(firstDay) + 7) % 7;
    return (DayOfYear() - 1 + daysBeforeNewYear) / 7 + 1;
}

TimeSpan DateTime::TimeOfDay() const {
    constexpr std::int64_t day = TimeSpan::MillisecondsPerDay;
    // The second remainder serves times before year 1: -1 ms becomes 86,399,999, the last
    // millisecond of the day before.
    return {(sinceYearOne.milliseconds % day + day) % day};
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from zero so that division splits off the year. 31 January 2023 plus one
    // month is 24277, which gives year 2023, month 2 and, after clamping, day 28.
    const int total = Year() * 12 + Month() - 1 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

}  // namespace undercut
