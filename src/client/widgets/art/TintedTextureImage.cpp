/*
 * Paints a side view of a car by tinting four layers, loading the livery's sprites and filling the
 * sponsor decals. SetTeam runs the three steps for a team. They touch separate properties and can
 * also be called singly, in any order. Decals come from a different place for the player's team
 * than for the others.
 */
#include "client/widgets/art/TintedTextureImage.h"

#include <filesystem>

#include "base/Lists.h"
#include "client/ui/SpriteLibrary.h"
#include "engine/Ui.h"
#include "model/car/development/ProductionProcess.h"
#include "model/database/GameDatabase.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"

namespace undercut {
namespace {

const Sponsor* FindSponsorInSlot(const Team& team, int slot) {
    // The player's team reads its live deals, where an empty slot gives null. Without a sponsor
    // manager it falls through to the production process, like other teams.
    if (team.IsPlayerTeam() && team.sponsors) {
        const auto deal = team.sponsors->GetSlot(slot);
        return deal ? static_cast<const Sponsor*>(deal->sponsor) : nullptr;
    }
    if (!team.productionProcess) return nullptr;
    return At(team.productionProcess->sponsors, slot);
}

}  // namespace

REGISTER_BEHAVIOUR(TintedTextureImage);

void TintedTextureImage::Wire(Fields& fields) {
    WIRE(fields, drawing, body, pattern, accents, wings, decalImages);
}

void TintedTextureImage::SetTeam(const Team& team) {
    ApplyColours(team.colours);
    LoadTexture(team.textureId);
    ShowSponsorDecals(team);
}

void TintedTextureImage::ApplyColours(const TeamColours& colours) {
    body->SetColour(colours[TeamColourSlot::Livery1]);
    pattern->SetColour(colours[TeamColourSlot::Livery2]);
    accents->SetColour(colours[TeamColourSlot::Livery3]);
    wings->SetColour(colours[TeamColourSlot::Livery4]);
}

void TintedTextureImage::LoadTexture(int id) {
    const std::optional<std::string> path = GameDatabase::Get().texturePathTable.GetPath(id);
    // Switched either way, so a valid id brings back a car that an unknown one had hidden.
    drawing->SetActive(path.has_value());
    if (!path) return;
    // Sprite names are relative to "sprites" and use forward slashes: "sprites/cars/stripes"
    // becomes "cars/stripes", and its accents "cars/stripesAccents". The body and wings keep their
    // sprites.
    const std::string sprite = std::filesystem::path(*path).lexically_relative("sprites").generic_string();
    pattern->SetSprite(sprite);
    accents->SetSprite(sprite + "Accents");
}

void TintedTextureImage::ShowSponsorDecals(const Team& team) {
    for (int slot = 0; slot < kDecalCount; ++slot) {
        const Sponsor* sponsor = FindSponsorInSlot(team, slot);
        Image& decal = *At(decalImages, slot);
        // Empty slots are switched off, so that no decal of an earlier team remains.
        decal.SetActive(sponsor != nullptr);
        if (sponsor) decal.SetSprite(SpriteLibrary::Get(SpriteCategory::Logos, sponsor->GetLogoB()));
    }
}

}  // namespace undercut
