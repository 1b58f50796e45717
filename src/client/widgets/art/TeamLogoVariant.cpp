/*
 * Draws a custom badge from three tinted layers and two labels. SetDesign picks the layers'
 * sprites, and Setup then fills in names and colours, so a badge needs both calls before it is
 * complete. The set checks ids for the pool and passes one design, with its names and colours, to
 * a whole group of badges.
 */
#include "client/widgets/art/TeamLogoVariant.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "client/ui/SpriteLibrary.h"
#include "client/ui/UiPalette.h"
#include "engine/Ui.h"
#include "model/people/team/TeamColours.h"

namespace undercut {
namespace {

Color LegibleOn(Color background) {
    constexpr float kBright = 0.6f;
    // A luminance of exactly 0.6 still counts as dark and gets the light text.
    return background.Luminance() > kBright ? UiPalette::LogoDark : UiPalette::LogoLight;
}

/// The field's and the charge's colours, or none when the badge keeps those on show.
std::optional<std::pair<Color, Color>> GetColouring(TeamLogoMode mode, const TeamColours* colours) {
    if (mode == TeamLogoMode::FixedColours) return std::pair{UiPalette::LogoLight, UiPalette::LogoDark};
    if (mode == TeamLogoMode::TeamColours && colours)
        return std::pair{(*colours)[TeamColourSlot::Logo1], (*colours)[TeamColourSlot::Logo2]};
    return std::nullopt;
}

}  // namespace

REGISTER_BEHAVIOUR(TeamLogoVariant);

void TeamLogoVariant::Wire(Fields& fields) {
    WIRE(fields, drawing, outline, field, charge, nameText, secondText);
}

void TeamLogoVariant::SetDesign(int newDesign) {
    design = newDesign;
    // With 12 designs the valid ids are 0 to 11.
    const bool known = design >= 0 && design < kDesignCount;
    drawing->SetActive(known);
    // The unknown id stays stored, but the layers keep their last sprites while hidden.
    if (!known) return;

    const auto sprite = [this](std::string_view layer) {
        // Design 3 loads "Custom3Outline", "Custom3Field" and "Custom3Charge".
        return SpriteLibrary::Get(SpriteCategory::Logos, fmt::format("Custom{}{}", design, layer));
    };
    outline->SetSprite(sprite("Outline"));
    field->SetSprite(sprite("Field"));
    charge->SetSprite(sprite("Charge"));
}

void TeamLogoVariant::Setup(std::string_view name, std::string_view second, TeamLogoMode mode,
                            const TeamColours* colours) {
    if (!name.empty()) nameText->SetLiteralText(name);
    if (!second.empty()) secondText->SetLiteralText(second);

    const auto colouring = GetColouring(mode, colours);
    if (!colouring) return;
    const auto [primary, secondary] = *colouring;
    field->SetColour(primary);
    charge->SetColour(secondary);
    // The second text is contrasted with the field and the name with the charge, so a light field
    // with a dark charge gives a dark second text and a light name.
    secondText->SetColour(LegibleOn(primary));
    nameText->SetColour(LegibleOn(secondary));
}

REGISTER_BEHAVIOUR(TeamLogoVariantSet);

int TeamLogoVariantSet::get_Count() {
    return TeamLogoVariant::kDesignCount;
}

Prefab TeamLogoVariantSet::Find(int id) {
    // Callers test the prefab for emptiness to tell whether an id is valid.
    return id >= 0 && id < get_Count() ? Prefab::Named("TeamLogoVariant") : Prefab();
}

void TeamLogoVariantSet::Wire(Fields& fields) {
    WIRE(fields, variants, mode);
}

void TeamLogoVariantSet::Show(int id, std::string_view name, std::string_view second, const TeamColours* colours) {
    for (TeamLogoVariant* variant : variants) {
        variant->SetDesign(id);
        // For an unknown id SetDesign has already hidden the badge, so its old names and colours
        // are left alone.
        if (Find(id)) variant->Setup(name, second, mode, colours);
    }
}

}  // namespace undercut
