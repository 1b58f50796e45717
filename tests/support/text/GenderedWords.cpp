/*
 * Renders a text for each gender in the text's own language and compares it with the words given
 * for that gender. A mismatch is a non-fatal expectation, so the second gender is still checked
 * after the first fails.
 */
#include "support/text/GenderedWords.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "text/Localisation.h"

namespace undercut {

void ExpectWordsForEachGender(const GenderedText& text, const std::function<std::string(Gender)>& render,
                              WordsMatch match) {
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        Localisation::SetLanguage(text.language);
        const std::string rendered = render(gender);
        // English returns before the check, so a failed expectation does not leave the other
        // language set.
        Localisation::SetLanguage(Language::English);
        const std::string expected(gender == Gender::Female ? text.woman : text.man);
        const std::string where = std::string(text.key) + " in " + std::string(GetLanguageName(text.language));
        if (match == WordsMatch::Whole) {
            EXPECT_EQ(rendered, expected) << where;
        } else {
            EXPECT_THAT(rendered, testing::HasSubstr(expected)) << where;
        }
    }
}

}  // namespace undercut
