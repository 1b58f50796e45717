/*
 * Holds an editable draft of a team's name, badge, texture and colours, and writes it back only
 * when `Commit` is called. A draft is made either from the defaults, for a career yet to start, or
 * from an existing team; `team` is null in the first case, and the reset and commit methods branch
 * on that. Logo, portrait and interface colours are copies of livery colours, so the methods that
 * edit a livery colour also refresh the slots that follow it.
 */
#include "model/people/team/TeamCreationData.h"

#include <span>

#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "base/Strings.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/PlayerDefaultsTable.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/people/team/TeamStyleTable.h"

namespace undercut {

namespace {

std::string ProposeTeamName(const Person& founder) {
    return founder.lastName + " Racing";  // Team names are the same in every language.
}

// Drops the spaces before cutting, so "De Luca Racing" gives "DEL".
std::string AbbreviateTeamName(std::string_view name) {
    constexpr int kLetters = 3;
    return Strings::ToUpper(Strings::Substring(Strings::Replace(name, " ", ""), 0, kLetters));
}

// The logo, portrait and interface colours that follow a livery colour.
std::span<const TeamColourSlot> GetFollowers(TeamColourSlot livery) {
    using enum TeamColourSlot;
    // Static storage keeps the tables alive after the return, since the span only points to them.
    static constexpr TeamColourSlot kFirst[] = {Interface, PortraitBackground1, Image1, Logo1};
    static constexpr TeamColourSlot kSecond[] = {PortraitBackground2, Image2, Logo2};
    static constexpr TeamColourSlot kThird[] = {Image3};
    switch (livery) {
        case Livery1: return kFirst;
        case Livery2: return kSecond;
        case Livery3: return kThird;
        default: return {};
    }
}

}  // namespace

// Leaves `shortName` empty; `GetIdentity` makes one from the name if it is still blank.
TeamCreationData::TeamCreationData(const ColourScheme& firstScheme)
    : colours(PlayerDefaultsTable::GetDefaultColours()),
      textureId(PlayerDefaultsTable::GetDefaultTextureId()),
      name(Game::Current().player->teamSetup.identity.name) {
    ApplyPreset(firstScheme);
}

// A rival without a logo of its own starts with the flag set, so a change of colours alone does
// not give it a custom name and badge.
TeamCreationData::TeamCreationData(Team& editedTeam)
    : keepsOwnIdentity(!editedTeam.IsPlayerTeam() && !editedTeam.HasLogo()),
      colours(editedTeam.colours),
      textureId(editedTeam.textureId),
      name(editedTeam.name),
      team(editedTeam) {
    if (editedTeam.logo) {
        name = editedTeam.logo->name;
        shortName = editedTeam.logo->shortName;
        emblem = editedTeam.logo->badgeIndex;
    } else {
        shortName = AbbreviateTeamName(name);  // As its badge shows it, rather than an empty field beside it.
    }
}

void TeamCreationData::NameAfter(const Person& founder) {
    name = ProposeTeamName(founder);
    shortName = AbbreviateTeamName(name);
}

bool TeamCreationData::IsNamedAfter(const Person& founder) const {
    return name == ProposeTeamName(founder);
}

void TeamCreationData::Rename(std::string newName) {
    // The comparison needs the old `name`, so it comes before the assignment. With "Vega Racing"
    // and "VEG", a change to "Apex" gives "APE", while a hand-written "VGA" stays.
    if (shortName == AbbreviateTeamName(name)) shortName = AbbreviateTeamName(newName);
    name = std::move(newName);
}

CustomTeamIdentity TeamCreationData::GetIdentity() const {
    CustomTeamIdentity identity{Strings::Trim(name), Strings::Trim(shortName), emblem};
    if (identity.shortName.empty()) identity.shortName = AbbreviateTeamName(identity.name);
    return identity;
}

std::string TeamCreationData::GetOwnName() const {
    return std::string(Required(GameDatabase::Get().teamDefinitionTable.GetDefinition(team->id)).nameKey);
}

TeamCreationData::ColourScheme TeamCreationData::GetScheme() const {
    ColourScheme scheme;
    // Goes through `kLiverySlots` because the slots are not adjacent: the fourth colour sits in
    // slot 12, not in slot 3, which is Spare.
    for (std::size_t i = 0; i < scheme.size(); ++i) scheme[i] = colours[TeamColours::kLiverySlots[i]];
    return scheme;
}

void TeamCreationData::ApplyPreset(const ColourScheme& scheme) {
    for (std::size_t i = 0; i < scheme.size(); ++i) colours[TeamColours::kLiverySlots[i]] = scheme[i];
    DeriveColours();
}

void TeamCreationData::RandomiseColours() {
    const std::vector<Color>& palette = GameDatabase::Get().colourPaletteTable.GetColours();
    ColourScheme scheme;
    for (Color& colour : scheme) colour = At(palette, RandomUtil::Range(0, Count(palette)));
    ApplyPreset(scheme);
}

// `index` runs from 0 to 3; the last has no followers, so only its own slot changes.
void TeamCreationData::SetLiveryColour(int index, Color colour) {
    const TeamColourSlot livery = At(TeamColours::kLiverySlots, index);
    colours[livery] = colour;
    for (TeamColourSlot follower : GetFollowers(livery)) colours[follower] = colour;
}

void TeamCreationData::DeriveColours() {
    for (TeamColourSlot livery : TeamColours::kLiverySlots) {
        for (TeamColourSlot follower : GetFollowers(livery)) colours[follower] = colours[livery];
    }
}

bool TeamCreationData::CanReset() const {
    return team && !team->IsPlayerTeam();
}

bool TeamCreationData::ResetTexture() {
    const TeamDefinition* definition = team ? GameDatabase::Get().teamDefinitionTable.GetDefinition(team->id) : nullptr;
    if (definition) textureId = definition->textureId;
    return definition != nullptr;
}

bool TeamCreationData::ResetColoursFromStyle() {
    const TeamStyle* style = team ? TeamStyleTable::FindForTeam(*team) : nullptr;
    // A style replaces the whole set of colours, so nothing is derived afterwards.
    if (style) colours = style->ToColours();
    return style != nullptr;
}

void TeamCreationData::Commit() const {
    if (!team) {
        // `Team::AdoptPlayerIdentity` copies this to the team when a career is set up.
        Game::Current().player->teamSetup = {GetIdentity(), colours, textureId};
        return;
    }
    team->colours = colours;
    team->textureId = textureId;
    if (keepsOwnIdentity) {
        // Without a logo, the next draft of this rival starts with `keepsOwnIdentity` set again.
        team->logo.reset();
        TeamList::RestoreDefinitionName(*team);
    } else {
        team->logo = GetIdentity();
        team->name = team->logo->name;
    }
}

}  // namespace undercut
