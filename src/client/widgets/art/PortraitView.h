#pragma once

#include <string>

#include "base/Color.h"
#include "text/Gender.h"

namespace undercut {

class Person;
class Portrait;
class Team;
class TeamColours;

/// The sprites and colours that a person's picture is composed of. A layer without a sprite is not drawn.
struct PortraitView {
    /// The face is drawn at `age`, which an editor may not yet have given the person. `colours` dresses the player
    /// while their team is still being made up; it may be null.
    static PortraitView Build(const Person& person, const Portrait& portrait, Gender gender, int age,
                              const TeamColours* colours);

    std::string head;
    std::string accessory;

    // Tinted with `hairColour`.
    std::string brows;
    std::string hair;
    std::string backHair;
    std::string facialHair;

    // Each base takes `primary` and what lies on it `secondary`.
    std::string kitBase;
    std::string kitDetail;
    std::string kitSeams;      // Not tinted.
    std::string helmetDesign;  // Drivers only.
    std::string staffBadge;    // Staff only.

    Color hairColour;
    Color primary = Color::White;
    Color secondary = Color::White;
    const Team* team = nullptr;  // Null without a real team.
};

}  // namespace undercut
