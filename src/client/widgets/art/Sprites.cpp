/*
 * Builds the sprite name for a thing in the game from its enum value or tier and resolves it
 * through the sprite library. The functions hold no state, and the category passed must be the one
 * that the picture is filed under. Numbered names rest on the enums' values, so renumbering an
 * enum means renaming its pictures.
 */
#include "client/widgets/art/Sprites.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/Lists.h"
#include "client/ui/SpriteLibrary.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/CountryCode.h"
#include "model/people/traits/TraitManager.h"

namespace undercut::Sprites {
namespace {

using enum CountryCode;
constexpr std::array kCountriesWithFlags = {
    Australia, Belgium, Brazil, Canada,    China,       Germany,       Italy,        Japan,
    Portugal,  Qatar,   Russia, Singapore, SouthAfrica, UnitedKingdom, UnitedStates, UnitedArabEmirates};

// Looked up by TyreStyle, so the order must follow that enum.
constexpr std::array kTyreStyleNames = {"Letter", "Disc", "Ring", "Wheel", "Tread"};

template <class Enum>
std::string NumberedIcon(std::string_view stem, Enum value) {
    // A stem of "Flag" and a value of 3 ask for "Flag3".
    return SpriteLibrary::Get(SpriteCategory::Icons, fmt::format("{}{}", stem, ToInt(value)));
}

}  // namespace

std::string UpgradeTier(int tier) {
    return SpriteLibrary::Get(SpriteCategory::Pictures, UpgradeManager::GetTierIconName(tier));
}

std::string Trait(TraitId trait) {
    return SpriteLibrary::Get(SpriteCategory::Icons, TraitManager::GetTraitIconName(trait));
}

std::string Tyre(TyreCompoundType compound, TyreStyle style) {
    return NumberedIcon(fmt::format("Tyre{}", At(kTyreStyleNames, style)), compound);
}

std::string Flag(CountryCode country) {
    // The list is checked first, so the library is not asked for a flag that is not listed.
    return std::ranges::count(kCountriesWithFlags, country) > 0 ? NumberedIcon("Flag", country) : "";
}

std::string ChampionshipIcon(int tier, bool large) {
    // Tiers count from 0 but the pictures from 1: tier 0 gives "Championship1", or
    // "Championship1Large".
    return SpriteLibrary::Get(SpriteCategory::Logos, fmt::format("Championship{}{}", tier + 1, large ? "Large" : ""));
}

std::string ChampionshipLogo(int tier) {
    return SpriteLibrary::Get(SpriteCategory::Logos, fmt::format("Championship{}Logo", tier + 1));
}

}  // namespace undercut::Sprites
