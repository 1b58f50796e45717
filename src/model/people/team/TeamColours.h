#pragma once

#include <array>

#include "base/Color.h"

namespace undercut {

class Archive;

enum class TeamColourSlot {
    Livery1 = 0,
    Livery2 = 1,
    Livery3 = 2,
    Spare = 3,
    PortraitBackground1 = 4,
    PortraitBackground2 = 5,
    Image1 = 6,
    Image2 = 7,
    Image3 = 8,
    Logo1 = 9,
    Logo2 = 10,
    Interface = 11,  ///< The team's colour in standings, cards and lists.
    Livery4 = 12,
};

/// The thirteen colours that make up a team's look; all white until set.
class TeamColours {
public:
    static constexpr int kSlotCount = 13;
    /// The colours that the player picks; the others are derived from them.
    static constexpr std::array kLiverySlots = {TeamColourSlot::Livery1, TeamColourSlot::Livery2,
                                                TeamColourSlot::Livery3, TeamColourSlot::Livery4};

    TeamColours();

    Color& operator[](TeamColourSlot slot);
    const Color& operator[](TeamColourSlot slot) const;
    bool operator==(const TeamColours&) const = default;

    void Serialise(Archive& archive);

private:
    std::array<Color, kSlotCount> colours;
};

}  // namespace undercut
