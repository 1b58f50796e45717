/*
 * Keeps one table of venue looks, covering colours, relief, water, trees, buildings and light, and
 * hands its entries out by reference. A caller passes a venue to `Of`, which builds the table on
 * the first call and reads from it after that; `ToPreset` then turns an entry's light into the
 * form that scene lighting takes. The table is const and shared by all callers, so a look cannot
 * be adjusted for one scene alone. An entry is found by its place in the table, which ties the
 * order here to the values of `Venue`.
 */
#include "client/scene/venue/VenueStyle.h"

#include <array>

namespace undercut {
namespace {

// Entries are matched to venues by position alone, so swapping two gives both venues the wrong
// look. An entry too many does not compile, but one too few does, and leaves a last style of plain
// defaults without trees or landmarks. Within an entry the named members must keep the order of
// their declaration, and whatever is left out takes the struct's default: Red Mesa's empty `water`
// means no sea, lake or river. A list may repeat a kind, as Yunhai's trees do with Broadleaf, to
// have it in two colours.
std::array<VenueStyle, kVenueCount> MakeVenueStyles() {
    using enum Landmark;
    using enum Relief;
    using enum TownKind;
    using enum TreeKind;
    // clang-format off
    return {{
        // Valdrenne: misty spruce hills.
        {.ground = {0x5c9a4c, 0x7aad58, 0x8cc068, 0xd9c79b, 0x7d8574},
         .land = {Hills, 85, 380},
         .water = {.infieldLake = true},
         .trees = {{Conifer, 0x2a6444, 1700}, {Broadleaf, 0x5a9440, 240}}, .woodland = 0.6f,
         .town = {Village, {0xe8e2d4, 0xb9a795}, 0x565e6e}, .landmarks = {Castle, WindFarm},
         .light = {235, 42, 0x8f8a7a, 0x9aa0a8, 0xc9dbe0, 0.00032f}, .accent = 0xd8382f},
        // Yunhai: paddies and blossom under limestone peaks.
        {.ground = {0x74ad56, 0x92bd62, 0xa2cc78, 0xdccfa8, 0x6d8a70, {0x9cc95e, 0x7fbf8e, 0xc2d06a, 0x69ad62}},
         .land = {Peaks, 70, 620},
         .water = {.shallow = 0x7cc7bd, .deep = 0x55aaa8, .shore = 0xb9c48a, .river = true},
         .trees = {{Broadleaf, 0x3f8a4c, 900}, {Cypress, 0x6aa844, 350}, {Broadleaf, 0xf0b4c4, 160}}, .woodland = 0.35f,
         .town = {Village, {0xf1ece0, 0xdcd5c6}, 0x47505c}, .landmarks = {Pagoda, Pagoda},
         .light = {130, 40, 0x8c8472, 0xa2a6a6, 0xe2e6dc, 0.00036f}, .accent = 0xd42a2a},
        // Kestrel Bay: maples in autumn on a cold shore.
        {.ground = {0x7fa04e, 0xa3ac58, 0x9fbd68, 0xd6c6a0, 0x84868a},
         .land = {Peaks, 55, 700, 330},
         .water = {.shallow = 0x5aa6cc, .deep = 0x2f74ad, .shore = 0xc4bda4, .seaBearing = -35, .seaDistance = -330},
         .trees = {{Conifer, 0x2b5f48, 900}, {Broadleaf, 0xd2542c, 480}, {Broadleaf, 0xe8a832, 420}}, .woodland = 0.55f,
         .town = {Village, {0xb8402f, 0xf0ece2, 0x4f7ca0}, 0x4a4f58}, .landmarks = {Lighthouse},
         .light = {120, 36, 0xa39578, 0x969ca8, 0xcfe0ee}, .accent = 0xd8382f},
        // Aldermoor: an airfield among farms.
        {.ground = {0x68a452, 0x80b25c, 0x92c46e, 0xd2c39c, 0x8a9478, {0xd9c468, 0x8fbb58, 0xe6d84e, 0x9c8058, 0x5f9c4c}},
         .land = {Hills, 25, 130},
         .water = {},
         .trees = {{Broadleaf, 0x3c7a3c, 800}, {Broadleaf, 0x5c9640, 400}}, .woodland = 0.25f,
         .town = {Village, {0xb06a4c, 0xdccfae}, 0x5c5658}, .landmarks = {Hangars, Hangars, WindFarm, BellTower},
         .light = {215, 48, 0x767468, 0xa4a8b0, 0xd0d9e0, 0.0003f}, .accent = 0x2454b4},
        // Costa Bruma: dry headlands over the ocean.
        {.ground = {0xa9ac5e, 0xc9b974, 0x9fba66, 0xe6cf9c, 0xb9875a},
         .land = {Hills, 70, 300},
         .water = {.shallow = 0x4fc4cc, .deep = 0x2278b4, .shore = 0xf0dca8, .seaBearing = 10, .seaDistance = -90},
         .trees = {{FlatTop, 0x437a3e, 600}, {Broadleaf, 0x7d9658, 450}, {Boulder, 0xc49a6c, 200}}, .woodland = 0.35f,
         .town = {Village, {0xfaf6ec, 0xf4e2b4}, 0xcc6238}, .landmarks = {Lighthouse, WindFarm},
         .light = {245, 44, 0x9a907a, 0x9ca0a8, 0xd4e6f0, 0.00022f}, .accent = 0x1f9150},
        // Castelvento: vineyards and cypresses in the late afternoon.
        {.ground = {0x86a84e, 0xa8b45a, 0x9cc064, 0xe0c896, 0xa39468, {0xdcbc62, 0x6f9440, 0xb98a54, 0x9db454}},
         .land = {Hills, 75, 420},
         .water = {.infieldLake = true},
         .trees = {{Cypress, 0x2c5c38, 700}, {FlatTop, 0x4a7e3a, 350}, {Broadleaf, 0x86a05c, 450}}, .woodland = 0.3f,
         .town = {Village, {0xecd09a, 0xe0ac74, 0xf2e6cc}, 0xb8562f}, .landmarks = {BellTower, Castle},
         .light = {255, 30, 0xc8a878, 0x9a98a0, 0xf0dfc4}, .accent = 0xd22c2c},
        // Kaapvlei: veld under table mountains.
        {.ground = {0xbfa85c, 0xd4bc70, 0xa8b060, 0xcc8a58, 0xa06c4c},
         .land = {Mesas, 30, 300},
         .water = {.shallow = 0x7ab4b4, .deep = 0x5494a8, .shore = 0x9fae5c, .river = true},
         .trees = {{FlatTop, 0x5c8238, 620}, {Boulder, 0xa8785a, 260}, {Broadleaf, 0x9478c4, 70}}, .woodland = 0.2f,
         .town = {Village, {0xf6f1e4}, 0x5d7a5c}, .landmarks = {WaterTower, WindFarm},
         .light = {140, 50, 0x948a72, 0x9c9ca0, 0xe8e0cc, 0.00022f}, .accent = 0x17864a},
        // Falkenried: dark forest before the high mountains.
        {.ground = {0x5ea44e, 0x7cb858, 0x90c86c, 0xd0c6ac, 0x858a8e},
         .land = {Peaks, 80, 900, 360},
         .water = {.shallow = 0x62bcc8, .deep = 0x3a94b8, .shore = 0xbcc0a4, .river = true},
         .trees = {{Conifer, 0x22583c, 1350}, {Conifer, 0x3c7844, 560}}, .woodland = 0.55f,
         .town = {Village, {0xf4eee0, 0xd8b888}, 0xa8402c}, .landmarks = {Castle, BellTower},
         .light = {135, 44, 0x8e8a7c, 0x989ea8, 0xc6dcf0, 0.00021f}, .accent = 0xd8382f},
        // Red Mesa: cactus and sandstone.
        {.ground = {0xcf8f5a, 0xe0ab70, 0xe4bd86, 0xf0dcb0, 0xb05234},
         .land = {Mesas, 60, 330},
         .water = {},
         .trees = {{Cactus, 0x4f8a4c, 420}, {Boulder, 0xb8623e, 420}, {Boulder, 0x94965a, 380}}, .woodland = 0.25f,
         .town = {FlatRoofs, {0xe8cba0, 0xf2e8d8, 0xc47c54}, 0xb9a48c}, .landmarks = {WaterTower, Hangars},
         .light = {230, 38, 0xa8987a, 0x989498, 0xf2dcc0, 0.0002f}, .accent = 0x2454b4},
        // Al Sarab: a harbour town by night.
        {.ground = {0xc4ac80, 0xd4be90, 0xb8b0a0, 0x3f9a94, 0xb09468},
         .land = {Dunes, 14, 110},
         .water = {.shallow = 0x48b4cc, .deep = 0x2c70b4, .shore = 0xe0d4b8, .seaBearing = -30, .seaDistance = -220},
         .trees = {{Palm, 0x48944c, 420}}, .woodland = 0.3f,
         .town = {FlatRoofs, {0xeadab8, 0xf6f0e2, 0xd8b888}, 0xf0e6d0, true}, .landmarks = {Spire, Lighthouse, BellTower},
         .light = {140, 40, 0x404868, 0x464c7c, 0x20244c, 0.00034f, 1.15f, true}, .accent = 0x9c1c48},
        // Porto Arara: rainforest round a lagoon.
        {.ground = {0x48a044, 0x6cb84c, 0x84c860, 0xd89860, 0x54805a},
         .land = {Peaks, 75, 560},
         .water = {.shallow = 0x4cd0c0, .deep = 0x2496b4, .shore = 0xf2e4b0, .seaBearing = 60, .seaDistance = -120, .infieldLake = true},
         .trees = {{Broadleaf, 0x23783c, 850}, {Palm, 0x4ca83c, 260}, {Broadleaf, 0xecc830, 70}}, .woodland = 0.62f,
         .town = {FlatRoofs, {0xf0c040, 0xe86c5c, 0x58b0d8, 0xf6f0e4}, 0xb86a48}, .landmarks = {BellTower, Lighthouse},
         .light = {150, 56, 0x88846c, 0x989fa0, 0xcfe8e2, 0.00028f}, .accent = 0xe8b818},
        // Zimnegorsk: snow under a low sun.
        {.ground = {0xdde6f0, 0xf2f6fa, 0xb9c4cc, 0xa0a8b0, 0x8c96a4},
         .land = {Peaks, 50, 600, 200},
         .water = {.shallow = 0xb4dcec, .deep = 0x84bcdc, .shore = 0xffffff, .river = true},
         .trees = {{SnowyConifer, 0x2c5a50, 1350}, {Cypress, 0xc0a070, 320}}, .woodland = 0.5f,
         .town = {Village, {0x8c5c3c, 0x4c84a4, 0xc8a050}, 0xf4f8fc}, .landmarks = {DomedChurch, WaterTower},
         .light = {125, 26, 0xa08c74, 0x9ca6bc, 0xe0e6f2, 0.0003f}, .accent = 0xd02c34},
        // Lantern Quay: towers and a waterfront at night.
        {.ground = {0x4e8a58, 0x62985c, 0x9a9ea8, 0x4868b8, 0x607868},
         .land = {Hills, 0, 140},
         .water = {.shallow = 0x3c94c8, .deep = 0x2860ac, .shore = 0xb8bcc4, .seaBearing = -25, .seaDistance = -40},
         .trees = {{Palm, 0x3c9c54, 220}, {Broadleaf, 0x38884c, 260}}, .woodland = 0.4f,
         .town = {Towers, {0x8494b8, 0xa8b0c4, 0x5c78a8, 0x9888b0}, 0x707890, true}, .landmarks = {BigWheel, Spire},
         .light = {225, 50, 0x303048, 0x484c74, 0x241c48, 0.00036f, 1.35f, true}, .accent = 0xe0305c},
        // Wattle Creek: gum trees behind a surf beach.
        {.ground = {0x94ac58, 0xbcb868, 0x9cc468, 0xdc9c64, 0xb0784c},
         .land = {Hills, 45, 200},
         .water = {.shallow = 0x54d0d4, .deep = 0x2488c8, .shore = 0xf8ecc4, .seaBearing = -15, .seaDistance = -60},
         .trees = {{FlatTop, 0x648c64, 650}, {Broadleaf, 0x6c9468, 380}, {Broadleaf, 0xe8cc3c, 150}}, .woodland = 0.35f,
         .town = {Village, {0xf4f0e4, 0xb8d8dc}, 0x98a4ac}, .landmarks = {Lighthouse, WaterTower, BigWheel},
         .light = {140, 55, 0x8c887a, 0x9ca0a6, 0xd2e8f6, 0.0002f}, .accent = 0x128048},
        // Kirisawa: cedars and cherry blossom in a mountain valley.
        {.ground = {0x6ca458, 0x8cb868, 0x9cc878, 0xd4ccb4, 0x707c84},
         .land = {Peaks, 100, 950, 430},
         .water = {.shallow = 0x78bcd4, .deep = 0x4c90c0, .shore = 0xc4c4b0, .infieldLake = true},
         .trees = {{Conifer, 0x2c6448, 1050}, {Broadleaf, 0xf6bcd0, 450}, {Broadleaf, 0xfce4ea, 130}}, .woodland = 0.55f,
         .town = {Village, {0xf0eadc, 0x8c6848}, 0x3c4858}, .landmarks = {Pagoda, BigWheel},
         .light = {115, 33, 0xa09484, 0x9c9cac, 0xe6dfea, 0.0003f}, .accent = 0xd83030},
        // Marsa Noor: dunes at sunset.
        {.ground = {0xdcb87c, 0xecd098, 0x8cac68, 0x4cb0c8, 0xd09858},
         .land = {Dunes, 42, 190},
         .water = {.shallow = 0x48dcf0, .deep = 0x2498f0, .shore = 0xf6e8c4, .seaBearing = -50, .seaDistance = -60, .infieldLake = true},
         .trees = {{Palm, 0x4c8c40, 600}, {Boulder, 0xc89860, 120}}, .woodland = 0.16f,
         .town = {Towers, {0xe8e0d8, 0x88b4cc, 0xd8bc98}, 0xc8c0b8}, .landmarks = {Spire, BigWheel},
         .light = {255, 22, 0xe8ac78, 0x8c88ac, 0xeeb496, 0.00026f, 0.22f}, .accent = 0x18a0b8},
    }};
    // clang-format on
}

}  // namespace

// Looks the venue up by its enum value. The result refers into a table that lives until the
// program ends, so a caller may hold on to the reference, as `VenueSite` does with its `style`
// member, instead of copying the vectors of crops, trees, walls and landmarks inside it.
const VenueStyle& VenueStyle::Of(Venue venue) {
    // Built once, when the first caller gets here; the language makes other threads wait until
    // that is done. A local static also means the table is ready for a caller that runs during
    // start-up, which a table at namespace scope in this file could not promise to code in
    // another.
    static const auto styles = MakeVenueStyles();
    // The value counts from 0, so 2 gives the third entry, Kestrel Bay. `at` throws
    // `std::out_of_range` for a value past the table, where plain indexing would read beyond its
    // end. A negative value becomes a huge `size_t` in the cast and is caught in the same way.
    return styles.at(static_cast<size_t>(venue));
}

// Carries over the three colours and the haze density only. The sun's bearing and elevation, the
// floodlight level and `afterDark` are not part of the preset, so code that needs them has to read
// the style itself, as `VenueSite::HasLampsLit` does. An entry that stops after its haze colour,
// such as Castelvento's, passes on the default density of 0.00026.
LightingPreset VenueStyle::Light::ToPreset() const {
    // The order matters: sun, ambient, haze. All three are of the same type, so a mix-up would
    // still compile and show only as odd light on screen. Each colour is unpacked from 0xRRGGBB,
    // so Castelvento's sun of 0xc8a878 has red 200, green 168 and blue 120.
    return {Color::FromRgb(sun), Color::FromRgb(ambient), Color::FromRgb(haze), hazeDensity};
}

}  // namespace undercut
