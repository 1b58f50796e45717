#pragma once

#include <string>

namespace undercut {

enum class CountryCode;
enum class TraitId;
enum class TyreCompoundType;

enum class TyreStyle {
    Letter,  ///< The compound's letters in a ring of its colour.
    Disc,    ///< The letters on a disc of its colour.
    Ring,    ///< A bare tyre wall, to put a figure in.
    Wheel,   ///< A whole wheel from the side.
    Tread,   ///< A large picture at an angle, which shows the tread.
};

/// The sprite of a thing in the game, ready for `Image::SetSprite`.
namespace Sprites {

std::string UpgradeTier(int tier);
std::string Trait(TraitId trait);
std::string Tyre(TyreCompoundType compound, TyreStyle style);
/// Empty for a country without a circuit.
std::string Flag(CountryCode country);
std::string ChampionshipIcon(int tier, bool large = false);
/// The icon beside the series' name.
std::string ChampionshipLogo(int tier);

}  // namespace Sprites
}  // namespace undercut
