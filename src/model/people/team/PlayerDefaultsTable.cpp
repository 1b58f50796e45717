/*
 * Builds the look and origin that a new player and team begin with, from the fixed numbers below
 * and rows of the game database. Each getter returns a fresh value, so callers may change what
 * they get without affecting the defaults. The colour and country numbers are keys into database
 * tables, which therefore have to be loaded first.
 */
#include "model/people/team/PlayerDefaultsTable.h"

#include <array>

#include "base/Ref.h"
#include "model/database/GameDatabase.h"
#include "model/database/Nationality.h"
#include "model/people/Portrait.h"

namespace undercut {

namespace {

constexpr int kDefaultTeamId = 30;
constexpr int kDefaultTextureId = 6;
constexpr int kDefaultCountryId = 192;

struct DefaultColour {
    TeamColourSlot slot;
    int paletteIndex;
};

// The spare and interface colours stay white.
constexpr std::array<DefaultColour, 11> kDefaultColours = {{
    {TeamColourSlot::Livery1, 2},
    {TeamColourSlot::Livery2, 23},
    {TeamColourSlot::Livery3, 3},
    {TeamColourSlot::Livery4, 23},
    {TeamColourSlot::PortraitBackground1, 2},
    {TeamColourSlot::PortraitBackground2, 23},
    {TeamColourSlot::Image1, 2},
    {TeamColourSlot::Image2, 23},
    {TeamColourSlot::Image3, 3},
    {TeamColourSlot::Logo1, 2},
    {TeamColourSlot::Logo2, 1},
}};

}  // namespace

int PlayerDefaultsTable::GetPlayerTeamId() {
    return kDefaultTeamId;
}

int PlayerDefaultsTable::GetDefaultTextureId() {
    return kDefaultTextureId;
}

// Looks each palette number up at call time; slots that share a number, such as Livery2 and
// Livery4 with 23, come out the same.
TeamColours PlayerDefaultsTable::GetDefaultColours() {
    TeamColours colours;
    for (const auto& [slot, paletteIndex] : kDefaultColours) {
        colours[slot] = GameDatabase::Get().colourPaletteTable.GetColour(paletteIndex);
    }
    return colours;
}

Portrait PlayerDefaultsTable::GetDefaultPortrait() {
    Portrait portrait;
    portrait.SetPart(1, PortraitPart::SkinTone, Gender::Male);
    portrait.SetPart(7, PortraitPart::HairStyle, Gender::Male);
    portrait.SetPart(7, PortraitPart::HairColour, Gender::Male);
    portrait.SetPart(7, PortraitPart::FacialHair, Gender::Male);
    return portrait;
}

Nationality PlayerDefaultsTable::GetDefaultNationality() {
    Nationality nationality;
    // Throws if the country table has no row with this id.
    nationality.Set(Required(GameDatabase::Get().countryTable.FindById(kDefaultCountryId)));
    return nationality;
}

}  // namespace undercut
