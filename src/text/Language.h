#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace undercut {

/// A language that a device can be set to. Those that are not supported read the English texts, Catalan the Spanish.
enum class Language {
    Catalan = 5,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    Spanish = 34,
    Unknown = 42,
};

/// The languages on offer, in the order of the options screen.
inline constexpr std::array kSupportedLanguages = {Language::English, Language::French,  Language::Italian,
                                                   Language::German,  Language::Spanish, Language::Portuguese,
                                                   Language::Russian};

/// The language's name in English, as kept in the preferences.
std::string_view GetLanguageName(Language language);
std::optional<Language> ParseLanguage(std::string_view name);
/// The ICU locale whose rules go with the language.
const char* GetLocaleId(Language language);
/// The language that the desktop asks for.
Language GetDeviceLanguage();

}  // namespace undercut
