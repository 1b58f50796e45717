/*
 * Ties a label to a text key and writes it again when the language changes or the object is
 * enabled. `lastSeenText` holds what this component last found or wrote, and a label that differs
 * from it has been written by other code.
 */
#include "client/ui/text/LocalisedLabel.h"

#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "model/people/Person.h"
#include "model/text/TextArgs.h"

namespace undercut {
namespace {

// Exists for its initialiser, which installs the key handler during static initialisation.
[[maybe_unused]] const bool kLabelKeysAreHandled = [] {
    Label::SetKeyHandler([](Label& label, const std::string& key) {
        label.GetGameObject().GetOrAddComponent<LocalisedLabel>().SetKey(key);
    });
    return true;
}();

}  // namespace

void LocalisedLabel::SetKey(std::string key) {
    textKey = std::move(key);
    // Accepts the present text as its own, so that the check in `Refresh` lets the new key replace
    // it.
    lastSeenText = Required(GetComponent<Label>()).GetText();
    Refresh();
}

void LocalisedLabel::Refresh() {
    Label* label = GetComponent<Label>();
    if (!IsActiveAndEnabled() || !label || label->GetText() != lastSeenText) return;
    // The subject is shared state, so it is set just for this one lookup and cleared straight
    // after.
    if (contextGender) TextArgs::SetGenericSubject(*contextGender);
    LocalisedText::SetText(textKey, label);
    if (contextGender) TextArgs::subject = nullptr;
    lastSeenText = label->GetText();
}

void LocalisedLabel::OnEnable() {
    Localisation::languageChanged.Connect(*this, &LocalisedLabel::Refresh);
    Refresh();
}

void LocalisedLabel::OnDisable() {
    Localisation::languageChanged.Disconnect(*this);
}

}  // namespace undercut
