/*
 * Turns whole numbers, decimals, percentages and money into text, and rounds some values for
 * display. Digit work appends straight to the caller's string: the pattern functions cut a pattern
 * into runs of zeros and hand each run to `AppendInt` or, after a decimal mark, to `AppendDigits`.
 * Money and grouped numbers go through ICU formats instead, which are built on first use and then
 * kept per thread and language. The current language is looked up on each such call, so a change
 * of language takes effect at once. ICU failures surface as exceptions.
 */
#include "text/NumberFormatting.h"

#include <fmt/format.h>
#include <unicode/decimfmt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/MathUtility.h"
#include "base/StringBuilderPool.h"
#include "text/Localisation.h"

namespace undercut::GameUtility {
namespace {

constexpr int kMaxCurrencyDecimals = 99;
constexpr int kMillisecondDigits = 3;

/// Groups thousands and places the currency symbol as the language does, but always writes a debt as -$1.
std::unique_ptr<icu::DecimalFormat> MakeCurrencyFormat(Language language) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createCurrencyInstance(GetLocaleId(language), status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));

    icu::UnicodeString pattern;
    auto& standard = dynamic_cast<icu::DecimalFormat&>(*made);
    // ICU takes only the prefix and suffix from the part after ';'. The digits and grouping of a
    // debt therefore still come from the first part, and a locale that puts its symbol last still
    // gets the minus and the dollar in front.
    standard.toPattern(pattern).findAndReplace(u"¤", u"$").append(u";-$#");
    auto format = std::make_unique<icu::DecimalFormat>(pattern, *standard.getDecimalFormatSymbols(), status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    // ICU rounds halves to even by default. With no decimals, 2.5 must show as 3 here, not 2.
    format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    return format;
}

// `Number` stays a template parameter so that an `int64_t` reaches ICU's integer overload. Passing
// through double would lose digits above 2^53.
template <typename Number>
std::string FormatMoney(Number value, int decimals) {
    if (decimals < 0 || decimals > kMaxCurrencyDecimals) throw std::out_of_range("Currency decimals out of range");
    // One set per thread, because the lines below change the cached format and two threads must
    // not do that to the same object. If building one throws, the entry stays null and the next
    // call tries again.
    thread_local std::map<Language, std::unique_ptr<icu::DecimalFormat>> formats;
    std::unique_ptr<icu::DecimalFormat>& format = formats[Localisation::GetLanguage()];
    if (!format) format = MakeCurrencyFormat(Localisation::GetLanguage());
    // The cached format still has the decimals of the previous call. Setting both bounds pads
    // short fractions as well as cutting long ones.
    if (format->getMaximumFractionDigits() != decimals) {
        format->setMinimumFractionDigits(decimals);
        format->setMaximumFractionDigits(decimals);
    }
    icu::UnicodeString formatted;
    std::string text;
    return format->format(value, formatted).toUTF8String(text);
}

std::unique_ptr<icu::NumberFormat> MakeWholeNumberFormat(Language language) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(GetLocaleId(language), status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    format->setMaximumFractionDigits(0);
    return format;
}

}  // namespace

void AppendInt(std::string& builder, int value, int minDigits) {
    // Lets an optional slot vanish: 0 with `minDigits` 0 writes nothing, while 7 still writes 7.
    if (value == 0 && minDigits <= 0) return;
    if (value < 0) builder += '-';
    char digits[16];
    // Widening to 64 bits first keeps the absolute value of the smallest int from overflowing. The
    // longest result has ten digits, so the buffer cannot run out.
    char* end = std::to_chars(std::begin(digits), std::end(digits), std::abs(int64_t{value})).ptr;
    // The sign is not counted, so -5 with three digits gives -005. The clamp matters because a
    // negative count would turn into a huge unsigned one.
    builder.append(std::max<ptrdiff_t>(minDigits - (end - digits), 0), '0');
    builder.append(digits, end);
}

void AppendSignedInt(std::string& builder, int value, int minDigits) {
    if (value > 0) builder += '+';
    AppendInt(builder, value, minDigits);
}

std::string FormatSignedInt(int value, bool plusForZero) {
    return BuildString([&](std::string& builder) {
        if (value == 0 && plusForZero) builder += '+';
        AppendSignedInt(builder, value);
    });
}

void AppendDigits(std::string& builder, int value, int count, bool milliseconds) {
    if (count <= 0) return;
    const size_t start = builder.size();
    // Milliseconds are padded to three digits before the cut, since 45 ms is .045: one digit of it
    // is 0. Without the flag, 45 is read as .45 and one digit of it is 4.
    AppendInt(builder, value, milliseconds ? std::max(count, kMillisecondDigits) : count);
    builder.resize(start + count);
}

void AppendPatternNumber(std::string& builder, int value, int count, bool isFraction, bool milliseconds) {
    if (isFraction) {
        AppendDigits(builder, value, count, milliseconds);
    } else {
        AppendInt(builder, value, count);
    }
}

void AppendPattern(std::string& builder, std::string_view pattern, int first, int last, bool milliseconds) {
    AppendPattern3(builder, pattern, first, first, last, milliseconds);
}

void AppendPattern3(std::string& builder, std::string_view pattern, int first, int middle, int last,
                    bool milliseconds) {
    // With "0:00.000" and the values 1, 23 and 45 as milliseconds, the slots give 1, 23 and 045,
    // so the text is 1:23.045.
    int inner = first;
    for (size_t start = 0; start < pattern.size();) {
        if (pattern[start] != '0') {
            builder += pattern[start++];
            continue;
        }
        const size_t end = std::min(pattern.find_first_not_of('0', start), pattern.size());
        const bool isFraction = start > 0 && (pattern[start - 1] == '.' || pattern[start - 1] == ',');
        // The first inner slot takes `first`, and the exchange leaves `middle` for each inner slot
        // after it. Only a slot that reaches the very end takes `last`, so a pattern with text
        // after its final zeros never shows `last`.
        const int value = end == pattern.size() ? last : std::exchange(inner, middle);
        AppendPatternNumber(builder, value, static_cast<int>(end - start), isFraction, milliseconds);
        start = end;
    }
}

void AppendDecimal(std::string& builder, float value, int decimals) {
    const size_t start = builder.size();
    fmt::format_to(std::back_inserter(builder), "{:.{}f}", value, decimals);
    // A small negative value can round to nothing: -0.04 with one place comes out as -0.0. When
    // the appended part has no other digit than 0, its minus is erased; the count is 0 or 1
    // depending on whether there is one.
    if (builder.find_first_not_of("-0.", start) == std::string::npos) builder.erase(start, builder[start] == '-');
    std::replace(builder.begin() + static_cast<std::ptrdiff_t>(start), builder.end(), '.',
                 Localisation::GetNumberFormat().decimalSeparator);
}

std::string FormatDecimal(float value, int decimals) {
    return BuildString([&](std::string& builder) { AppendDecimal(builder, value, decimals); });
}

std::string FormatPercent(bool showPlus, bool zeroFill, float fraction, float decimals) {
    const float percent = MathUtility::RoundToTenth(fraction * 100.0f);
    // A fractional count is rounded up, so 0.5 asks for one place, and a negative one means none.
    const int places = std::max(Math::CeilToInt(decimals), 0);
    return BuildString([&](std::string& builder) {
        // Tests the fraction before rounding, so zero gets a plus too.
        if (showPlus && fraction >= 0) builder += '+';
        AppendDecimal(builder, places == 0 ? std::round(percent) : percent, places);
        // Needs at least one place, because the separator is what stops the loop: 20.0 becomes 20.
        // and then 20. Without a separator, the zero of 20 itself would go.
        if (places > 0 && !zeroFill) {
            while (builder.back() == '0') builder.pop_back();
            if (builder.back() == Localisation::GetNumberFormat().decimalSeparator) builder.pop_back();
        }
        builder += '%';
    });
}

std::string FormatCurrency(int value, int decimals) {
    return FormatCurrencyLong(value, decimals);
}

std::string FormatCurrencyFloat(float value, int decimals) {
    return FormatMoney(double{value}, decimals);
}

std::string FormatCurrencyLong(int64_t value, int decimals) {
    return FormatMoney(value, decimals);
}

std::string FormatGroupedNumber(int64_t value) {
    thread_local std::map<Language, std::unique_ptr<icu::NumberFormat>> formats;
    std::unique_ptr<icu::NumberFormat>& format = formats[Localisation::GetLanguage()];
    if (!format) format = MakeWholeNumberFormat(Localisation::GetLanguage());
    icu::UnicodeString formatted;
    std::string text;
    return format->format(static_cast<int64_t>(value), formatted).toUTF8String(text);
}

int RoundToThousand(int x) {
    return MathUtility::RoundToThousand(x);
}

int RoundTo100000(int x) {
    // Integer division drops the remainder, so adding half first rounds to the nearest for values
    // from zero up: 149,999 gives 100,000 and 150,000 gives 200,000.
    return (x + 50'000) / 100'000 * 100'000;
}

int RatingToStars(float rating) {
    int stars = 1;
    // Reaching a bound counts as passing it: 0.2 already gives 2 stars, and 0.5 passes two bounds
    // and gives 3.
    for (const float bound : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        if (rating < bound) break;
        ++stars;
    }
    return stars;
}

}  // namespace undercut::GameUtility
