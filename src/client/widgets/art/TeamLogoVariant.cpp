#include "client/widgets/art/TeamLogoVariant.h"

#include <fmt/format.h>

#include "client/ui/SpriteLibrary.h"
#include "client/ui/UiPalette.h"
#include "engine/Ui.h"
#include "model/people/team/TeamColours.h"

namespace undercut {
namespace {

Color LegibleOn(Color background) {
    constexpr float kBright = 0.6f;
    return background.Luminance() > kBright ? UiPalette::LogoDark : UiPalette::LogoLight;
}

}  // namespace

REGISTER_BEHAVIOUR(TeamLogoVariant);

void TeamLogoVariant::Wire(Fields& fields) {
    WIRE(fields, drawing, outline, field, charge, nameText, secondText);
}

void TeamLogoVariant::SetDesign(int newDesign) {
    design = newDesign;
    const bool known = design >= 0 && design < kDesignCount;
    drawing->SetActive(known);
    if (!known) return;

    const auto sprite = [this](std::string_view layer) {
        return SpriteLibrary::Get(SpriteCategory::Logos, fmt::format("Custom{}{}", design, layer));
    };
    outline->SetSprite(sprite("Outline"));
    field->SetSprite(sprite("Field"));
    charge->SetSprite(sprite("Charge"));
}

void TeamLogoVariant::Show(int newDesign, std::string_view name, std::string_view second, const TeamColours* colours) {
    SetDesign(newDesign);
    if (!drawing->IsActiveSelf()) return;

    if (!name.empty()) nameText->SetLiteralText(name);
    if (!second.empty()) secondText->SetLiteralText(second);

    const Color primary = colours ? (*colours)[TeamColourSlot::Logo1] : UiPalette::LogoLight;
    const Color secondary = colours ? (*colours)[TeamColourSlot::Logo2] : UiPalette::LogoDark;
    field->SetColour(primary);
    charge->SetColour(secondary);
    secondText->SetColour(LegibleOn(primary));
    nameText->SetColour(LegibleOn(secondary));
}

}  // namespace undercut
