/*
 * Translates between a language's enum value, its name, its ISO code and its ICU locale. One
 * constant table holds all four, and a lookup searches one column and reads another from the row
 * it finds. A value without a row yields the `Unknown` row, so a lookup has a row to return in
 * either case.
 */
#include "text/Language.h"

#include <unicode/locid.h>

namespace undercut {
namespace {

struct LanguageRow {
    Language language;
    std::string_view name;
    std::string_view isoCode;
    const char* localeId;
};

constexpr LanguageRow kLanguageRows[] = {
    {Language::English, "English", "en", "en_US"},   {Language::French, "French", "fr", "fr_FR"},
    {Language::Italian, "Italian", "it", "it_IT"},   {Language::German, "German", "de", "de_DE"},
    {Language::Spanish, "Spanish", "es", "es_ES"},   {Language::Portuguese, "Portuguese", "pt", "pt_PT"},
    {Language::Russian, "Russian", "ru", "ru_RU"},   {Language::Catalan, "Catalan", "ca", "es_ES"},
    {Language::Romanian, "Romanian", "ro", "en_US"},
};
constexpr LanguageRow kUnknownLanguage = {Language::Unknown, "Unknown", "", "en_US"};

// The column and the value must have the same type for `Value` to be deduced, which is why
// `GetDeviceLanguage` wraps ICU's string in a `string_view`.
template <typename Value>
const LanguageRow& FindLanguageRow(Value LanguageRow::*column, Value value) {
    for (const LanguageRow& row : kLanguageRows) {
        if (row.*column == value) return row;
    }
    return kUnknownLanguage;
}

}  // namespace

std::string_view GetLanguageName(Language language) {
    return FindLanguageRow(&LanguageRow::language, language).name;
}

std::optional<Language> ParseLanguage(std::string_view name) {
    const Language language = FindLanguageRow(&LanguageRow::name, name).language;
    return language == Language::Unknown ? std::nullopt : std::optional(language);
}

const char* GetLocaleId(Language language) {
    return FindLanguageRow(&LanguageRow::language, language).localeId;
}

Language GetDeviceLanguage() {
    return FindLanguageRow(&LanguageRow::isoCode, std::string_view(icu::Locale::getDefault().getLanguage())).language;
}

}  // namespace undercut
