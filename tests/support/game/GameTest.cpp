/*
 * Switches the game-wide language before each round of a caller's check, and sets English again
 * once the loops are done.
 */
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {

void ForEachTextInEveryLanguage(std::span<const char* const> keys, const std::function<void(const char* key)>& check) {
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const char* key : keys) {
            // Lives until the end of this iteration, so an expectation that fails inside the check
            // is reported with its key and language.
            SCOPED_TRACE(fmt::format("{} in {}", key, GetLanguageName(language)));
            check(key);
        }
    }
    Localisation::SetLanguage(Language::English);
}

void ForEnglishAndGerman(const std::function<void(Language language)>& check) {
    for (const Language language : {Language::English, Language::German}) {
        Localisation::SetLanguage(language);
        SCOPED_TRACE(GetLanguageName(language));
        check(language);
    }
    Localisation::SetLanguage(Language::English);
}

}  // namespace undercut
