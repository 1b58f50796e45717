#pragma once

#include <string_view>

namespace undercut {

/// A place that hosts races; each has one to six circuit layouts.
enum class Venue {
    Valdrenne = 0,
    Yunhai = 1,
    KestrelBay = 2,
    Aldermoor = 3,
    CostaBruma = 4,
    Castelvento = 5,
    Kaapvlei = 6,
    Falkenried = 7,
    RedMesa = 8,
    AlSarab = 9,
    PortoArara = 10,
    Zimnegorsk = 11,
    LanternQuay = 12,
    WattleCreek = 13,
    Kirisawa = 14,
    MarsaNoor = 15,
};
inline constexpr int kVenueCount = 16;

std::string_view TextKeyOf(Venue venue);

}  // namespace undercut
