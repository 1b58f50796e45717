#pragma once

#include <array>
#include <string>

#include "base/Color.h"
#include "base/Ref.h"
#include "model/people/team/CustomTeamIdentity.h"
#include "model/people/team/TeamColours.h"

namespace undercut {

class Person;
class Team;

/// The working copy of a team's identity while the player edits it.
class TeamCreationData {
public:
    /// The four livery colours, in order.
    using ColourScheme = std::array<Color, 4>;

    /// A new identity for a new career, starting from a ready-made scheme.
    explicit TeamCreationData(const ColourScheme& firstScheme);
    explicit TeamCreationData(Team& editedTeam);

    /// Proposes names made from the founder's.
    void NameAfter(const Person& founder);
    bool IsNamedAfter(const Person& founder) const;
    /// A short name that is still the one made from the old name is made again from the new one.
    void Rename(std::string newName);
    /// A blank short name is made from the full one.
    CustomTeamIdentity GetIdentity() const;
    /// The name that the edited team was founded with.
    std::string GetOwnName() const;

    ColourScheme GetScheme() const;
    void ApplyPreset(const ColourScheme& scheme);
    /// One livery colour, by its place in the scheme, with the colours that follow it and no others.
    void SetLiveryColour(int index, Color colour);
    void RandomiseColours();
    /// Recomputes the logo, portrait and interface colours from the livery.
    void DeriveColours();

    /// Only a rival team has a look of its own to go back to.
    bool CanReset() const;
    bool ResetTexture();
    bool ResetColoursFromStyle();

    /// Writes the draft to its team, or to the set-up of the player's future one.
    void Commit() const;

    bool keepsOwnIdentity = false;  // A rival's name and badge stay, or go back to, the ones it was founded with.
    TeamColours colours;
    int textureId = 0;
    std::string name;
    std::string shortName;
    int emblem = 0;
    Ref<Team> team;  // Null for a new identity.
};

}  // namespace undercut
