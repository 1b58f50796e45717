#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/Gender.h"
#include "text/Language.h"

namespace undercut {

/// What a text must say of a man and of a woman in one language; `key` names the text, or the case in a failure.
struct GenderedText {
    std::string_view key;
    Language language;
    std::string_view man, woman;
};

enum class WordsMatch {
    Within,  ///< The words stand somewhere in the text.
    Whole,   ///< The text is the words.
};

/// Renders a text in its language once for a man and once for a woman, and expects the words for each. `render` is
/// given the gender to set on whoever the text is about or told by, and returns the text.
void ExpectWordsForEachGender(const GenderedText& text, const std::function<std::string(Gender)>& render,
                              WordsMatch match = WordsMatch::Within);

}  // namespace undercut
