/*
 * Turns the text between a pair of braces into output appended to the caller's string.
 * ResolveToken trims the token and sorts it by shape: one with a colon goes to the TextWorld as a
 * path, one starting with # is checked here, and any other word is looked up in a fixed table
 * first and in the TextWorld second. The table's writers read the shared TextValues, so those have
 * to be set before the text is resolved. A token that nothing recognises shows up in the text as a
 * red error.
 */
#include "text/Tokens.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Log.h"
#include "base/Service.h"
#include "base/Strings.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TextValues.h"
#include "text/TextWorld.h"
#include "text/TimeFormatting.h"
#include "text/WordTable.h"

namespace undercut {
namespace {

using TokenWriter = void (*)(std::string& builder);

// The amount is a template argument because a TokenWriter is a plain function pointer and cannot
// carry a captured value.
template <int64_t Amount>
void AppendFixedAmount(std::string& builder) {
    builder += GameUtility::FormatCurrencyLong(Amount);
}

// Joins two shared numbers, so a caller has to set both number and number2 for it.
void AppendClock(std::string& builder) {
    GameUtility::AppendInt(builder, TextValues::number);
    builder += ':';
    GameUtility::AppendInt(builder, TextValues::number2, 2);
}

// The number is already in percent and is not scaled: 45 gives 45%.
void AppendNumberPercent(std::string& builder) {
    GameUtility::AppendInt(builder, TextValues::number);
    builder += '%';
}

// Prefers the shared text and falls back to the number. The exchange empties the text, so a second
// use shows the number unless the text is set again.
void AppendTextOrNumber(std::string& builder) {
    if (TextValues::text.empty()) GameUtility::AppendInt(builder, TextValues::number);
    builder += std::exchange(TextValues::text, {});
}

// Shows up to seven significant digits without trailing zeros: 2.5 stays 2.5, while 12345678
// becomes 1.234568E+07. The point is then swapped for the separator of the current language.
void AppendFloatValue(std::string& builder) {
    std::string digits = fmt::format("{:.7G}", TextValues::floatValue);
    std::replace(digits.begin(), digits.end(), '.', Localisation::GetNumberFormat().decimalSeparator);
    builder += digits;
}

const WordTable<TokenWriter>& ValueTokens() {
    using namespace GameUtility;
    using Values = TextValues;
    // Built on the first call and shared from then on. The keys are views into string literals,
    // which outlive the table. A word listed twice would keep its first meaning.
    static const WordTable<TokenWriter> tokens = {
        {"Number Age Count Weeks Days Hours Years Races Laps Lap Points Position Level Round Season Slot Stars Seconds "
         "Stops Places",
         [](std::string& out) { AppendInt(out, Values::number); }},
        {"Number2 Total Target", [](std::string& out) { AppendInt(out, Values::number2); }},
        {"Number3", [](std::string& out) { AppendInt(out, Values::number3); }},
        {"Percent Chance", AppendNumberPercent},
        {"Clock", AppendClock},
        {"Ordinal", AppendTextOrNumber},
        {"Ordinal2", [](std::string& out) { AppendOrdinal(out, Values::number2); }},
        {"Ordinal3", [](std::string& out) { AppendOrdinal(out, Values::number3); }},

        {"Money Cost Wage", [](std::string& out) { out += FormatCurrency(Values::number2); }},
        {"Amount Balance", [](std::string& out) { out += FormatCurrencyLong(Values::amount); }},
        {"Money15k", AppendFixedAmount<15'000>},
        {"Money20k", AppendFixedAmount<20'000>},
        {"Money250k", AppendFixedAmount<250'000>},
        {"Money500k", AppendFixedAmount<500'000>},
        {"Money1m", AppendFixedAmount<1'000'000>},
        {"Money10m", AppendFixedAmount<10'000'000>},

        {"Float Value", AppendFloatValue},
        {"Decimal Distance Speed", [](std::string& out) { out += FormatDecimal(Values::floatValue, 1); }},
        {"Time", [](std::string& out) { out += FormatDecimal(Values::floatValue, 3); }},

        {"Text Name LastName Title Label Item Venue Country Date Language Service Reason Upgrade Tyre",
         [](std::string& out) { out += std::exchange(Values::text2, {}); }},
        {"Text3", [](std::string& out) { out += std::exchange(Values::text3, {}); }},

        {"GameName", [](std::string& out) { out += "Undercut"; }},
        {"Break", [](std::string& out) { out += '\n'; }},
        {"EndColour", [](std::string& out) { out += "</color>"; }},
    };
    return tokens;
}

void ResolveTrimmedToken(std::string_view token, std::string& builder) {
    // Also keeps front() below from reading an empty view.
    if (token.empty()) throw std::invalid_argument("the token is blank");
    TextWorld* world = Service<TextWorld>::Find();

    // Tested first, so a token with a colon is a path even if it starts with #.
    if (token.find(':') != std::string_view::npos) {
        if (!world || !world->AppendPath(token, builder)) Tokens::AppendTokenError("Object", token, builder);
    } else if (token.front() == '#') {
        // #1Blank and #1Skip write nothing, while #2Foo shows an error for Foo.
        const std::string_view word = Tokens::ParseIndexedName(token).name;
        if (word != "Blank" && word != "Skip") Tokens::AppendTokenError("Index", word, builder);
    } else if (const TokenWriter* write = ValueTokens().Find(token)) {
        (*write)(builder);
    } else if (!world || !world->AppendToken(token, builder)) {
        Tokens::AppendTokenError("Token", token, builder);
    }
}

}  // namespace

// A token of spaces passes the first test, trims to nothing and ends up logged as a failure.
// Output appended before an exception stays in the builder.
void Tokens::ResolveToken(std::string_view token, std::string& builder) {
    if (token.empty()) return;
    const std::string trimmed = Strings::Trim(token);
    try {
        ResolveTrimmedToken(trimmed, builder);
    } catch (const std::exception& error) {
        LogFailure(trimmed, error);
    }
}

// #3Result gives index 2 and Result. At most two digits are read, which the length check makes
// possible without running past the end. Without digits the whole token comes back with index 0.
// The name is a view into the token, so it must not outlive it.
IndexedName Tokens::ParseIndexedName(std::string_view token) {
    if (token.size() < 3) throw std::out_of_range("an indexed name needs a number and a word");
    int number = 0;
    size_t end = 1;
    for (; end < 3 && token[end] >= '0' && token[end] <= '9'; ++end) number = number * 10 + (token[end] - '0');
    return {std::max(number - 1, 0), end == 1 ? token : token.substr(end)};
}

// The doubled braces print as single ones, so an unknown Foo reads Token: {Foo}.
void Tokens::AppendTokenError(std::string_view label, std::string_view token, std::string& builder) {
    Log::WarningFormat("Cannot resolve {} in a text ({})", token, label);
    fmt::format_to(std::back_inserter(builder), "<color=#FF0000>{}: {{{}}}</color>", label, token);
}

void Tokens::LogFailure(std::string_view token, const std::exception& error) {
    Log::ErrorFormat("Resolving {} in a text failed: {}", token, error.what());
}

}  // namespace undercut
