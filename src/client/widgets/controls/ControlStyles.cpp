/*
 * Keeps the look and sound of controls in step with their state. UiLayoutCopier and
 * InteractableTint compare the present state with the last one applied in Update, and recolour
 * only on a difference. ButtonPressSound instead listens, while it is enabled, to a signal that
 * selectables share.
 */
#include "client/widgets/controls/ControlStyles.h"

#include "base/Lists.h"
#include "base/MathUtility.h"
#include "client/audio/AudioManager.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"

namespace undercut {
namespace {

constexpr ColourBlock StyleColours(int normal, int highlighted, int pressed, int disabled) {
    return {Color::FromRgb(normal), Color::FromRgb(highlighted), Color::FromRgb(pressed), Color::FromRgb(disabled)};
}

// Indexed by Style, so the rows must keep the enum's order. A new style needs a row here, as Apply
// ignores one that lies past the end.
constexpr std::array kStyleColours = {
    StyleColours(0xffffff, 0xffffff, 0xcdcdcd, 0x5e5e5e),  // White
    StyleColours(0x00ff00, 0x00ff32, 0x32ff00, 0x5e5e5e),  // Green
    StyleColours(0xab3c3c, 0x9c2828, 0x811818, 0x5e5e5e),  // Red
    StyleColours(0x536068, 0x3d464b, 0x2b3236, 0x5e5e5e),  // Slate
    StyleColours(0xe6a625, 0xd09622, 0xa17419, 0x5e5e5e),  // Amber
    StyleColours(0x4db1d2, 0x4db1d2, 0x4db1d2, 0x4db1d2),  // Blue
};
constexpr float kStyleAlphaTolerance = 0.0001f;

}  // namespace

REGISTER_BEHAVIOUR(UiLayoutCopier);
REGISTER_BEHAVIOUR(InteractableTint);
REGISTER_BEHAVIOUR(ButtonPressSound);

void UiLayoutCopier::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, style, alpha, graphic);
}

void UiLayoutCopier::SetStyle(Style newStyle) {
    // The style already on the control leaves alone a change still waiting for the next frame.
    if (newStyle == appliedStyle) return;
    style = newStyle;
    Apply();
}

void UiLayoutCopier::Apply() {
    // Recorded before the early return, so that a missing control or a style outside the table
    // isn't tried again in every frame.
    appliedStyle = style;
    appliedAlpha = alpha;
    auto* control = GetComponent<Selectable>();
    if (!control || ToInt(style) < 0 || ToInt(style) >= Count(kStyleColours)) return;
    ColourBlock block = At(kStyleColours, style);
    // The table holds only RGB, so the alpha is put into all four states here.
    for (Color* colour : {&block.normal, &block.highlighted, &block.pressed, &block.disabled}) colour->a = alpha;
    GameUtility::SetColours(control, block);
    GameUtility::SetColour(graphic, control->IsInteractable() ? block.normal : block.disabled);
}

void UiLayoutCopier::Update() {
    if (style != appliedStyle || !MathUtility::Approximately(alpha, appliedAlpha, kStyleAlphaTolerance)) Apply();
}

void InteractableTint::Wire(Fields& fields) {
    WIRE(fields, selectable, enabledColour, disabledColour, alphaOnly);
}

void InteractableTint::Update() {
    // lastInteractable starts empty, and an empty optional differs from both true and false, so
    // the first Update with a selectable always applies the tint.
    if (selectable && lastInteractable != selectable->IsInteractable()) Apply();
}

void InteractableTint::Apply() {
    lastInteractable = selectable->IsInteractable();
    const Color colour = *lastInteractable ? enabledColour : disabledColour;
    for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>()) {
        if (&graphic->GetGameObject() == &selectable->GetGameObject()) continue;
        graphic->SetColour(alphaOnly ? graphic->GetColour().WithAlpha(colour.a) : colour);
    }
}

void ButtonPressSound::OnEnable() {
    // The signal is static, so a second enabled instance would play the cue twice for one press.
    Selectable::anyPressed.Connect(*this, [] { AudioManager::get_Instance().popupCue->PlayRandom(); });
}

void ButtonPressSound::OnDisable() {
    Selectable::anyPressed.Disconnect(*this);
}

}  // namespace undercut
