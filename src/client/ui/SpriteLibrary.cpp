/*
 * Answers whether a named sprite exists and gives its path without folder root or ending. The
 * names come from one listing of the sprite folders, made at the first question and kept, so a
 * file added later is not found.
 */
#include "client/ui/SpriteLibrary.h"

#include <array>
#include <set>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Resources.h"

namespace undercut {
namespace {

// Indexed by `SpriteCategory`, so a new category needs its folder here at the same position.
constexpr std::array kSpriteFolders = {"Tiers",    "Portraits", "Scenery", "Pictures", "Symbols", "Logos",
                                       "Liveries", "Icons",     "Venues",  "Circuits", "Markers"};

bool IsSpriteCategory(SpriteCategory category) {
    return ToInt(category) >= 0 && ToInt(category) < Count(kSpriteFolders);
}

std::string SpritePath(SpriteCategory category, std::string_view name) {
    return fmt::format("{}/{}", At(kSpriteFolders, category), name);
}

std::set<std::string> ListSprites() {
    constexpr std::string_view kEnding = ".svg";
    std::set<std::string> sprites;
    for (const std::string folder : kSpriteFolders) {
        for (const std::string& file : Resources::List("sprites/" + folder)) {
            // A file "flag.svg" listed in "Icons" is kept as "Icons/flag", the form that
            // `SpritePath` builds. Files with another ending are left out.
            if (file.ends_with(kEnding)) sprites.insert(folder + "/" + file.substr(0, file.size() - kEnding.size()));
        }
    }
    return sprites;
}

}  // namespace

std::string SpriteLibrary::Get(SpriteCategory category, std::string_view name) {
    if (Has(category, name)) return SpritePath(category, name);
    // A category outside the table has no folder to name, so it gives the empty string without a
    // warning.
    if (IsSpriteCategory(category))
        Log::WarningFormat("There is no sprite {} in {}", name, At(kSpriteFolders, category));
    return {};
}

bool SpriteLibrary::Has(SpriteCategory category, std::string_view name) {
    static const std::set<std::string> sprites = ListSprites();
    // The range check comes first because `SpritePath` indexes the table with the category.
    return IsSpriteCategory(category) && sprites.contains(SpritePath(category, name));
}

}  // namespace undercut
