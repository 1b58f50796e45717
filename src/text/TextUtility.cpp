/*
 * Small helpers for text: capitals, ordering by the current language's rules through ICU
 * collators, removal of tags and replacement.
 */
#include "text/TextUtility.h"

#include <unicode/coll.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "base/Strings.h"
#include "text/Localisation.h"

namespace undercut::GameUtility {

std::string Capitalise(std::string_view text) {
    return Strings::ToUpper(Strings::Substring(text, 0, 1)) + Strings::Substring(text, 1, Strings::Length(text));
}

int CompareText(std::string_view a, std::string_view b) {
    // Collators are kept per thread and language. If creation fails the entry stays null, so a
    // later call tries again.
    thread_local std::map<Language, std::unique_ptr<icu::Collator>> collators;
    const Language language = Localisation::GetLanguage();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator>& collator = collators[language];
    if (!collator) collator.reset(icu::Collator::createInstance(GetLocaleId(language), status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return collator->compareUTF8(a, b, status);
}

std::string StripTags(std::string_view text) {
    std::string stripped(text);
    size_t close = std::string::npos;
    // Walking backwards means that an erase shifts only characters already visited. In "a<b<i>c"
    // the "<i>" goes first and `close` is reset, so the earlier '<' finds no partner and the
    // result is "a<bc".
    for (size_t i = stripped.size(); i-- > 0;) {
        if (stripped[i] == '>') {
            close = i;
        } else if (stripped[i] == '<' && close != std::string::npos) {
            stripped.erase(i, close - i + 1);
            close = std::string::npos;
        }
    }
    return stripped;
}

std::string ReplaceText(std::string_view text, std::string_view oldText, std::string_view newText) {
    return Strings::Replace(text, oldText, newText);
}

std::string ReplaceText(std::string_view text, std::string_view old1, std::string_view new1, std::string_view old2,
                        std::string_view new2) {
    // The second replacement runs over the result of the first, so `old2` can also match inside
    // text that `new1` brought in.
    return ReplaceText(ReplaceText(text, old1, new1), old2, new2);
}

}  // namespace undercut::GameUtility
