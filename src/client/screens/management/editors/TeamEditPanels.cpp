/*
 * Edits a team draft that its panels share: names and badge in one, pattern and colours in the
 * other. `Setup` hands over the draft and refreshes, and has to run before any control is used,
 * since the handlers dereference `data`. Edits go straight into the draft and then emit `changed`.
 * The handlers don't call `Refresh` themselves, so redrawing after an edit is up to whoever
 * listens.
 */
#include "client/screens/management/editors/TeamEditPanels.h"

#include "base/Lists.h"
#include "client/screens/management/editors/Pickers.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "client/widgets/controls/NameInputField.h"
#include "client/widgets/controls/Steppers.h"
#include "model/database/GameDatabase.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(TeamNamePanel);
REGISTER_BEHAVIOUR(ColourSchemeToggle);
REGISTER_BEHAVIOUR(TeamColourEditor);

void TeamEditPanel::Setup(std::shared_ptr<TeamCreationData> draft) {
    // Stored first, because `Refresh` reads the draft at once.
    data = std::move(draft);
    Refresh();
}

void TeamNamePanel::Wire(Fields& fields) {
    WIRE(fields, customIdentity, ownIdentityNotice, teamNameInput, shortNameInput, teamNameField, shortNameField,
         badgeStepper, badgeToggles, badges);
    // The stepper works on the draft's own emblem, shared with it in `Refresh`, so only the signal
    // is left to send.
    badgeStepper->changed = [this](int) { changed.Emit(); };
    for (int design = 0; design < Count(badgeToggles); ++design) {
        At(badgeToggles, design)->OnChanged(*this, [this, design](bool isOn) {
            // Emits only when the design differs from the draft's, so choosing the current badge
            // again is no edit.
            if (isOn && std::exchange(data->emblem, design) != design) changed.Emit();
        });
    }
}

void TeamNamePanel::Setup(std::shared_ptr<TeamCreationData> draft) {
    TeamEditPanel::Setup(std::move(draft));
    // `Setup` can run again with another draft. Dropping the old handlers keeps them from piling
    // up, and from firing while the fields are filled below.
    for (const auto& input : {teamNameInput, shortNameInput}) input->valueChanged.Disconnect(*this);
    // The name goes through the draft, so that a short name made from it follows it.
    typedName = std::make_shared<std::string>(data->name);
    teamNameField->Setup(typedName);
    // Unlike the name, the short name is edited directly in the draft.
    shortNameField->Setup(ShareField(data->shortName));
    // Connected last, so that the fields have the new text by then.
    teamNameInput->valueChanged.Connect(*this, [this] {
        // The field wrote to `typedName` alone, so the draft still holds the old name when
        // `Rename` gets the new one.
        data->Rename(*typedName);
        // Set silently, so that one edit of the name emits `changed` once and not twice.
        shortNameInput->SetTextWithoutNotify(data->shortName);
        changed.Emit();
    });
    shortNameInput->valueChanged.Connect(*this, [this] { changed.Emit(); });
}

void TeamNamePanel::Refresh() {
    customIdentity->SetActive(!data->keepsOwnIdentity);
    ownIdentityNotice->SetActive(data->keepsOwnIdentity);
    const CustomTeamIdentity identity = data->GetIdentity();
    for (int design = 0; design < Count(badges); ++design) {
        TeamLogoVariant& badge = *At(badges, design);
        badge.SetDesign(design);
        // Every badge is drawn with the draft's names and colours, so the designs can be compared
        // as they would look on this team.
        badge.Setup(identity.name, identity.shortName, TeamLogoMode::TeamColours, &data->colours);
        // Silent, as showing the draft's choice is not an edit.
        At(badgeToggles, design)->SetIsOnWithoutNotify(design == data->emblem);
    }
    badgeStepper->Setup(ShareField(data->emblem), Count(badges));
}

void ColourSchemeToggle::Wire(Fields& fields) {
    WIRE(fields, toggle, swatches, nameText);
}

void ColourSchemeToggle::Setup(const TeamCreationData::ColourScheme& scheme, int index) {
    // A scheme needs at least as many colours as the row has swatches.
    for (int i = 0; i < Count(swatches); ++i) At(swatches, i)->SetColour(At(scheme, i));
    // Shown from 1: index 0 reads as scheme 1.
    TextArgs::number = index + 1;
    LocalisedText::SetText("TeamEditor.Scheme", nameText);
}

void TeamColourEditor::Wire(Fields& fields) {
    WIRE(fields, patternStepper, patternText, slotButtons, randomButton, resetButton, schemeList);
    patternStepper->changed = [this](int) { changed.Emit(); };
    for (int slot = 0; slot < Count(slotButtons); ++slot)
        At(slotButtons, slot)->OnClick(*this, [this, slot] { OpenPicker(slot); });
    resetButton->OnClick(*this, [this] { ResetToTeam(); });
    randomButton->OnClick(*this, [this] {
        data->RandomiseColours();
        changed.Emit();
    });
}

void TeamColourEditor::Refresh() {
    patternStepper->Setup(ShareField(data->textureId));
    TextArgs::number = data->textureId;
    TextArgs::number2 = Count(GameDatabase::Get().texturePathTable.rows);
    LocalisedText::SetText("TeamEditor.Pattern.Number", patternText);
    // Resetting is offered only while the draft allows it.
    resetButton->SetActive(data->CanReset());

    const TeamCreationData::ColourScheme current = data->GetScheme();
    for (int slot = 0; slot < Count(slotButtons); ++slot)
        At(slotButtons, slot)->SetProperty("paint", At(current, slot));
    schemeList->Fill<ColourSchemeToggle>(Count(UiPalette::TeamColourSchemes), [&](ColourSchemeToggle& row, int index) {
        const TeamCreationData::ColourScheme& scheme = At(UiPalette::TeamColourSchemes, index);
        row.Setup(scheme, index);
        // A row is on only if its whole scheme equals the draft's. After a single colour is
        // changed by hand, it may be that no row is on.
        row.toggle->SetIsOnWithoutNotify(scheme == current);
        row.toggle->OnChanged(*this, [this, scheme](bool isOn) {
            // A row that goes off because another was chosen must not apply its own scheme.
            if (isOn) ApplyScheme(scheme);
        });
    });
}

void TeamColourEditor::OpenPicker(int slot) {
    // Only what follows this colour changes: a rival's own interface and portrait colours stay as they were.
    const auto preview = [this, slot](Color colour) {
        // Each colour tried goes into the draft immediately, so listeners can show it while the
        // popup is still open.
        data->SetLiveryColour(slot, colour);
        changed.Emit();
    };
    // Copies all the colours as they are when the popup opens, not just this slot, so cancelling
    // also undoes whatever followed the colour. If none was changed, the comparison finds no
    // difference and nothing is emitted.
    const auto cancel = [this, before = data->colours] {
        if (std::exchange(data->colours, before) != before) changed.Emit();
    };
    // The colour that was tried last is in the draft already, which leaves nothing to do on confirming.
    const std::vector<Color>& palette = GameDatabase::Get().colourPaletteTable.GetColours();
    PopupLayer::GetPopup<ColourChoicePopup>().Show(preview, {}, cancel, palette,
                                                   IndexOf(palette, At(data->GetScheme(), slot)));
}

void TeamColourEditor::ApplyScheme(const TeamCreationData::ColourScheme& scheme) {
    data->ApplyPreset(scheme);
    changed.Emit();
}

void TeamColourEditor::ResetToTeam() {
    // Pattern and colours are both reset before the one signal, so listeners never see half of a
    // reset.
    data->ResetTexture();
    data->ResetColoursFromStyle();
    changed.Emit();
}

}  // namespace undercut
