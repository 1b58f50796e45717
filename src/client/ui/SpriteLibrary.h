#pragma once

#include <string>
#include <string_view>

namespace undercut {

/// Each is the folder of that name under assets/sprites.
enum class SpriteCategory {
    Tiers = 0,
    Portraits = 1,
    Scenery = 2,
    Pictures = 3,  // Parts, upgrades, rules and trophies, drawn large.
    Symbols = 4,   // The small signs of parts and stats.
    Logos = 5,     // Teams, sponsors, series, feed senders and random events.
    Liveries = 6,
    Icons = 7,  // Flags, traits and media.
    Venues = 8,
    Circuits = 9,
    Markers = 10,  // What the race view draws over the track.
};

/// The sprites that the game looks up by name.
class SpriteLibrary {
public:
    /// What `Image::SetSprite` takes. A name that the category lacks is warned of and gives none, the empty string.
    static std::string Get(SpriteCategory category, std::string_view name);
    static bool Has(SpriteCategory category, std::string_view name);
};

}  // namespace undercut
