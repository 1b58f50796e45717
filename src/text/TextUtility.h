#pragma once

#include <string>
#include <string_view>

namespace undercut::GameUtility {

/// Upper-cases the first character.
std::string Capitalise(std::string_view text);
/// Alphabetical order in the current language: negative, zero or positive.
int CompareText(std::string_view a, std::string_view b);

/// Removes everything from each '<' to the nearest '>' after it.
std::string StripTags(std::string_view text);
std::string ReplaceText(std::string_view text, std::string_view oldText, std::string_view newText);
std::string ReplaceText(std::string_view text, std::string_view old1, std::string_view new1, std::string_view old2,
                        std::string_view new2);

}  // namespace undercut::GameUtility
