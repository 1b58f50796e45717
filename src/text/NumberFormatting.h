#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace undercut::GameUtility {

// Whole numbers. These append to the builder and allocate nothing else.

/// At least `minDigits` digits, with leading zeros; 0 with no digits asked for writes nothing.
void AppendInt(std::string& builder, int value, int minDigits = 1);
/// As `AppendInt`, with a plus sign before a positive value.
void AppendSignedInt(std::string& builder, int value, int minDigits = 1);
std::string FormatSignedInt(int value, bool plusForZero = false);

// Digit patterns, in which each run of zeros is a slot; a slot after '.' or ',' is a fraction.

/// The first `count` digits of a fraction held as an integer, cut off rather than rounded.
void AppendDigits(std::string& builder, int value, int count, bool milliseconds);
void AppendPatternNumber(std::string& builder, int value, int count, bool isFraction, bool milliseconds);
/// The slot that ends the pattern takes `last`, any other `first`.
void AppendPattern(std::string& builder, std::string_view pattern, int first, int last, bool milliseconds);
void AppendPattern3(std::string& builder, std::string_view pattern, int first, int middle, int last, bool milliseconds);

// Fractions and money, laid out as the current language does.

/// Exactly `decimals` places.
void AppendDecimal(std::string& builder, float value, int decimals);
std::string FormatDecimal(float value, int decimals);
/// 0.123 gives 12.3%. Without `zeroFill`, trailing zeros are dropped.
std::string FormatPercent(bool showPlus, bool zeroFill, float fraction, float decimals);
std::string FormatCurrency(int value, int decimals = 0);
std::string FormatCurrencyFloat(float value, int decimals = 0);
std::string FormatCurrencyLong(int64_t value, int decimals = 0);
/// A whole number with its thousands grouped as the money beside it is: 40.000.000 in Spanish.
std::string FormatGroupedNumber(int64_t value);

// Rounding.

int RoundToThousand(int x);
int RoundTo100000(int x);
/// 1 to 5 for a rating below 1, else 6.
int RatingToStars(float rating);

}  // namespace undercut::GameUtility
