#pragma once

namespace undercut {

/// The rubber of a tyre set, the five dry compounds from softest to hardest first.
enum class TyreCompoundType { UltraSofts = 0, SuperSofts = 1, Softs = 2, Mediums = 3, Hards = 4, Inters = 5, Wets = 6 };
inline constexpr int kTyreCompoundCount = 7;

const char* TextKeyOf(TyreCompoundType compound);

/// How much water a tyre can clear.
enum class TyreTread { Slick = 0, Light = 1, Heavy = 2 };

/// One of the five kinds of tyre on offer at a weekend; the circuit decides the compounds of the first three.
enum class TyreOption { First = 0, Second = 1, Third = 2, Intermediates = 3, Wets = 4 };
inline constexpr int kTyreOptionCount = 5;

}  // namespace undercut
