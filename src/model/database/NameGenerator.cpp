/*
 * Draws people's names from text files, one file for each list of names. A country code becomes a
 * list key, the key a file below names/, and the file's text three lists, from which a first and a
 * last name are picked independently. Nothing is kept between calls, so each draw loads and parses
 * its file again.
 */
#include "model/database/NameGenerator.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/RandomUtil.h"
#include "base/Resources.h"
#include "base/Strings.h"
#include "model/people/Person.h"

namespace undercut {
namespace {

constexpr std::string_view kDefaultNameList = "default";
constexpr float kBritishDefaultShare = 0.75f;  // The rest have Scottish and Welsh names.

}  // namespace

NameListAsset NameListAsset::Parse(std::string_view text) {
    NameListAsset asset;
    const std::pair<std::string_view, std::vector<std::string>*> headings[] = {
        {"last:", &asset.lastNames}, {"male:", &asset.maleNames}, {"female:", &asset.femaleNames}};
    for (const std::string& line : Strings::Split(text, '\n')) {
        for (const auto& [heading, names] : headings) {
            // A heading counts only at the very start of a line, so a female: line is not also
            // taken for a male: one. Lines with no known heading are passed over.
            if (!line.starts_with(heading)) continue;
            for (const std::string& cell : Strings::Split(line.substr(heading.size()), ',')) {
                // Cells that are empty after trimming are dropped, so "last: Reed, , Hale," adds
                // two names.
                if (std::string name = Strings::Trim(cell); !name.empty()) names->push_back(std::move(name));
            }
        }
    }
    return asset;
}

std::string NameListAsset::PickRandom(const std::vector<std::string>& names) {
    // A file may lack a heading or leave it bare, so the list is tested before it is indexed.
    return names.empty() ? "Morgan" : names[Random::Range(0, Count(names))];
}

std::string_view NameGenerator::GetNameListKey(CountryCode code) {
    using enum CountryCode;
    switch (code) {
        case Argentina: return "argentina";
        case Australia: return "australia";
        case Austria: return "austria";
        case Brazil: return "brazil";
        case Denmark: return "denmark";
        case Finland: return "finland";
        case France: return "france";
        case Germany: return "germany";
        case India: return "india";
        case Ireland: return "ireland";
        case Italy: return "italy";
        case Japan: return "japan";
        case Mexico: return "mexico";
        case Netherlands: return "netherlands";
        case NewZealand: return "new-zealand";
        case Norway: return "norway";
        case Portugal: return "portugal";
        case Russia: return "russia";
        case Spain: return "spain";
        case Sweden: return "sweden";
        case Switzerland: return "switzerland";
        case UnitedStates: return "united-states";
        case Uruguay: return "uruguay";
        case Venezuela: return "venezuela";
        // The key is drawn anew on each call: a value of 0.6 gives the default list, 0.8 the
        // other. DrawName asks once, so that both names come from the same file.
        case UnitedKingdom: return RandomUtil::Value() < kBritishDefaultShare ? kDefaultNameList : "united-kingdom";
        // A code without a case of its own, such as Canada, shares the default list.
        default: return kDefaultNameList;
    }
}

std::optional<PersonName> NameGenerator::DrawName(CountryCode code, Gender gender) {
    const std::optional<std::string> text = Resources::LoadText("names/" + std::string(GetNameListKey(code)) + ".txt");
    if (!text) return std::nullopt;
    const NameListAsset list = NameListAsset::Parse(*text);
    return PersonName{NameListAsset::PickRandom(gender == Gender::Female ? list.femaleNames : list.maleNames),
                      NameListAsset::PickRandom(list.lastNames)};
}

void NameGenerator::AssignRandomName(Person& person) {
    if (const auto name = DrawName(person.nationality.GetCode(), person.gender)) {
        person.SetName(name->first, name->last);
    }
}

}  // namespace undercut
