#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/database/CountryCode.h"
#include "text/Gender.h"

namespace undercut {

class Person;

struct PersonName {
    std::string first;
    std::string last;
};

/// The names in use in one country.
struct NameListAsset {
    /// Reads lines of the form `last: Name, Name`, `male: ...` and `female: ...`; a heading may repeat.
    static NameListAsset Parse(std::string_view text);
    /// Gives a fallback name when the list is empty.
    static std::string PickRandom(const std::vector<std::string>& names);

    std::vector<std::string> lastNames;
    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
};

/// Gives generated people names that fit their nationality and gender.
class NameGenerator {
public:
    /// The name of the list in `assets/names`. British people draw between two lists.
    static std::string_view GetNameListKey(CountryCode code);
    /// Nothing when the list is missing.
    static std::optional<PersonName> DrawName(CountryCode code, Gender gender);
    /// The person keeps their names when the list is missing.
    static void AssignRandomName(Person& person);
};

}  // namespace undercut
