/*
 * Turns a text key into finished text in the chosen language. The language, the key table, the
 * variant templates and the number formats sit in one function-local object. A lookup finds the
 * stored text, lets the template processor choose variants if the text has its marker, and then
 * replaces the tokens in braces. A change of language reloads the tables and formats before
 * listeners hear of it. `Entries` loads the tables on first use, so a lookup also works before
 * `Init`, in the state's starting language.
 */
#include "text/Localisation.h"

#include <optional>
#include <stdexcept>

#include "base/Lists.h"
#include "base/Preferences.h"
#include "base/Resources.h"
#include "base/StringBuilderPool.h"
#include "text/TemplateProcessor.h"
#include "text/Tokens.h"

namespace undercut {
namespace {

constexpr std::string_view kLanguagePreference = "language";
constexpr std::string_view kTemplateResource = "text/templates.csv";
constexpr std::string_view kTableResources[] = {
    "text/shell.csv",  "text/world.csv", "text/people.csv", "text/cars.csv",     "text/season.csv",
    "text/events.csv", "text/feed.csv",  "text/race.csv",   "text/tutorial.csv",
};

enum class NumberStyle { Point = 0, Spanish = 1, French = 2 };

struct LocalisationState {
    Language language = Language::English;
    std::optional<TextTable> entries;
    TemplateProcessor templates;
    NumberStyle numberStyle = NumberStyle::Point;
    NumberFormat numberFormat;
};

LocalisationState& State() {
    static LocalisationState state;
    return state;
}

const TextTable& Entries() {
    if (!State().entries) Localisation::Reload();
    return *State().entries;
}

// The pointer leads into the table and is good only until the next `Reload`, which replaces that
// table. An empty key is not reported as missing.
const std::string* FindStoredText(std::string_view key) {
    const auto found = Entries().find(key);
    if (found != Entries().end()) return &found->second;
    if (!key.empty()) Localisation::textMissing.Emit(key);
    return nullptr;
}

/// The supported language whose texts a language reads.
Language GetTextLanguage(Language language) {
    // Catalan has to be tested first: it is not in `kSupportedLanguages` and would otherwise fall
    // through to English.
    if (language == Language::Catalan) return Language::Spanish;
    return Localisation::IsSupported(language) ? language : Language::English;
}

void LoadTableResource(const TextTableSource& source, TextTable& target) {
    const std::optional<std::string> csv = Resources::LoadText(source.path);
    if (!csv) throw std::runtime_error("The text table " + std::string(source.path) + " is missing");
    ReadTextTable(*csv, source, target);
}

}  // namespace

void Localisation::Init() {
    const Language device = GetDeviceLanguage();
    const std::optional<Language> stored = ParseLanguage(Preferences::GetString(kLanguagePreference));
    // A stored name that `ParseLanguage` does not know counts as no choice, and the device
    // decides.
    State().language = stored.value_or(IsSupported(device) ? device : Language::English);
    Reload();
    ApplyRegionalFormat();
}

bool Localisation::IsSupported(Language language) {
    return Contains(kSupportedLanguages, language);
}

Language Localisation::GetLanguage() {
    return State().language;
}

void Localisation::SetLanguage(Language language) {
    Preferences::SetString(kLanguagePreference, GetLanguageName(language));
    // `exchange` puts the new language in place before the test, so `Reload` reads the right
    // column. Choosing the current language again stores the preference and stops here.
    if (std::exchange(State().language, language) == language) return;
    Reload();
    ApplyRegionalFormat();
    languageChanged.Emit();
}

std::string_view Localisation::GetLanguageColumn() {
    return GetLanguageName(GetTextLanguage(State().language));
}

std::string Localisation::GetLanguageNameKey(Language language) {
    return "Language." + std::string(GetLanguageName(GetTextLanguage(language)));
}

std::string Localisation::GetCountKey(std::string_view key, int count) {
    // In French 0 gives `.One`, while English gives it for 1 alone; -1 gives `.Many` in both.
    const bool singular = count == 1 || (count == 0 && GetTextLanguage(State().language) == Language::French);
    return std::string(key) + (singular ? ".One" : ".Many");
}

std::string Localisation::GetCountKey(std::string_view key, float figure) {
    // Outside French a figure with decimals takes `.Many` even at 1.0; in French 1.5 gives `.One`
    // and 2.0 gives `.Many`.
    const bool singular = figure < 2 && GetTextLanguage(State().language) == Language::French;
    return std::string(key) + (singular ? ".One" : ".Many");
}

std::string Localisation::GetText(std::string_view key, const TextContext& context) {
    return GameUtility::BuildString([&](std::string& builder) { AppendText(builder, key, context); });
}

void Localisation::AppendText(std::string& builder, std::string_view key, const TextContext& context) {
    const std::string* text = FindStoredText(key);
    if (!text) return;
    if (text->find(TemplateProcessor::kMarker) == std::string::npos) return ReplaceTokens(key, *text, builder);
    // Variants are chosen first, so text that a token brings in is not taken for template syntax.
    ReplaceTokens(key, State().templates.Apply(*text, context), builder);
}

std::string Localisation::GetTextOrKey(std::string_view key, const TextContext& context) {
    // Only an unknown key leaves this empty, because `ReplaceTokens` turns a blank text into the
    // `[key]` marker.
    std::string text = GetText(key, context);
    return text.empty() ? std::string(key) : text;
}

std::string Localisation::GetRawText(std::string_view key) {
    const std::string* text = FindStoredText(key);
    return text ? *text : std::string(key);
}

bool Localisation::HasKey(std::string_view key) {
    return Entries().contains(key);
}

TextEntry Localisation::GetEntry(std::string_view key) {
    const auto found = Entries().find(key);
    if (found == Entries().end()) throw std::out_of_range("No text has the key " + std::string(key));
    return {found->first, found->second};
}

std::vector<TextEntry> Localisation::GetAllEntries() {
    std::vector<TextEntry> all;
    for (const auto& [key, text] : Entries()) all.push_back({key, text});
    return all;
}

void Localisation::ReplaceTokens(std::string_view key, std::string_view source, std::string& builder) {
    const size_t start = builder.size();
    // Resolving a token can look up another text, as the part names do, and so enter this function
    // again. Each call therefore takes its own token buffer from the pool.
    PooledStringBuilder pooledToken = GameUtility::builderPool.Get();
    std::string& token = pooledToken.get_Builder();
    bool inToken = false;
    for (const char character : source) {
        if (character == '{') {
            inToken = true;
        } else if (character == '}') {
            Tokens::ResolveToken(token, builder);
            token.clear();
            inToken = false;
        } else {
            (inToken ? token : builder) += character;
        }
    }
    // Only what this text added is judged, and replaced, so that what the builder held before is kept.
    if (builder.find_first_not_of(" \t\r\n", start) == std::string::npos) {
        // A text made only of tokens that came out empty also counts as blank. With "Lap " already
        // in the builder, a blank text under the key `X` leaves "Lap [X]".
        builder.resize(start);
        builder.append("[").append(key).append("]");
        textMissing.Emit(key);
    }
}

void Localisation::ApplyRegionalFormat() {
    LocalisationState& state = State();
    state.numberStyle = state.language == Language::Spanish  ? NumberStyle::Spanish
                        : state.language == Language::French ? NumberStyle::French
                                                             : NumberStyle::Point;
    // With these separators 1234.5 reads 1,234.5 in English and 1 234,5 in the other languages.
    state.numberFormat = state.language == Language::English ? NumberFormat{'.', ','} : NumberFormat{',', ' '};
}

const NumberFormat& Localisation::GetNumberFormat() {
    return State().numberFormat;
}

bool Localisation::UsesDecimalComma() {
    return State().numberFormat.decimalSeparator == ',';
}

std::string_view Localisation::GetSecondsPattern(bool gapForm) {
    switch (State().numberStyle) {
        case NumberStyle::Point: return gapForm ? "0.000" : "0:00.000";
        case NumberStyle::Spanish: return gapForm ? "0,000" : "0:00,000";
        case NumberStyle::French: return gapForm ? "0,000" : "0'00,000";
    }
    return {};
}

void Localisation::Reload() {
    TextTable templateEntries;
    LoadTemplateTable(kTemplateResource, templateEntries);
    State().templates.Reset(std::move(templateEntries));

    // `emplace` discards the old table before loading, so no text of the previous language
    // remains. The resources then fill this one table, so their keys share a single namespace.
    TextTable& entries = State().entries.emplace();
    for (const std::string_view path : kTableResources) LoadTable(path, entries);
}

void Localisation::LoadTable(std::string_view path, TextTable& target) {
    // The column is named after the language whose texts are read, so with Catalan set this loads
    // the Spanish column.
    LoadTableResource({path, "Key", GetLanguageColumn(), "text"}, target);
}

void Localisation::LoadTemplateTable(std::string_view path, TextTable& target) {
    LoadTableResource({path, "Object", GetLanguageColumn(), "template"}, target);
}

}  // namespace undercut
