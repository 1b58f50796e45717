#pragma once

#include <optional>
#include <vector>

#include "client/scene/effects/SceneLighting.h"
#include "model/database/Venue.h"

namespace undercut {

enum class Relief { Hills, Peaks, Dunes, Mesas };
enum class TreeKind { Conifer, SnowyConifer, Broadleaf, Cypress, Palm, FlatTop, Cactus, Boulder };
enum class TownKind { Village, FlatRoofs, Towers };
enum class Landmark {
    Castle,
    Pagoda,
    Lighthouse,
    WindFarm,
    Hangars,
    BellTower,
    DomedChurch,
    BigWheel,
    WaterTower,
    Spire
};

/// What makes a venue's landscape its own. Colours are 0xRRGGBB, and lengths are metres.
struct VenueStyle {
    static const VenueStyle& Of(Venue venue);

    struct Ground {
        int low = 0, high = 0;  // The open ground varies between these.
        int verge = 0, runOff = 0;
        int rock = 0;
        std::vector<int> crops = {};  // Of the patchwork of fields, where there is farming.
    };
    struct Land {
        Relief relief = Relief::Hills;
        float hillHeight = 0;
        float skylineHeight = 0;
        float snowLine = Math::Infinity;
    };
    struct Water {
        int shallow = 0x6fb7d6, deep = 0x4690c4, shore = 0xd9c99a;
        std::optional<float> seaBearing = {};  // Degrees clockwise, as seen from the main grandstand.
        float seaDistance = 120;               // From the circuit; below 0 the sea reaches in between its roads.
        bool infieldLake = false;
        bool river = false;
    };
    struct Trees {
        TreeKind kind = TreeKind::Conifer;
        int colour = 0;
        int count = 0;
    };
    struct Town {
        TownKind kind = TownKind::Village;
        std::vector<int> walls;
        int roof = 0;
        bool surroundsCircuit = false;  // A street circuit; otherwise there are a few hamlets.
    };
    struct Light {
        float sunBearing = 0, sunElevation = 45;  // Degrees.
        int sun = 0, ambient = 0, haze = 0;
        float hazeDensity = 0.00026f;
        float floodlight = 0;    // How much brighter the road is than its surroundings; above 0 the lamps are lit.
        bool afterDark = false;  // The race is held at night, under a moon rather than the sun.

        LightingPreset ToPreset() const;
    };

    Ground ground;
    Land land;
    Water water;
    std::vector<Trees> trees;
    float woodland = 0.5f;  // The share of the land on which trees stand close together.
    Town town;
    std::vector<Landmark> landmarks;
    Light light;
    int accent = 0;  // Of kerbs, stands and hoardings.
};

}  // namespace undercut
