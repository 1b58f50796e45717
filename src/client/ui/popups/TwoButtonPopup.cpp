/*
 * Fills one shared popup with a question or a notice and runs the action of the button that is
 * pressed. `Show` stores both actions, and the click handlers connected in `Awake` read them at
 * the time of the click, so the handlers stay the same from one question to the next. `Answer`
 * clears the actions and closes the popup before it runs the chosen one.
 */
#include "client/ui/popups/TwoButtonPopup.h"

#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(TwoButtonPopup);

void TwoButtonPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, firstButton, secondButton, titleText, messageText, firstLabel, secondLabel);
}

void TwoButtonPopup::Awake() {
    AnimatedPanel::Awake();
    firstButton->OnClick(*this, [this] { Answer(onFirst); });
    secondButton->OnClick(*this, [this] { Answer(onSecond); });
}

void TwoButtonPopup::Show(std::function<void()> first, std::string_view firstLabelKey, std::function<void()> second,
                          std::string_view secondLabelKey, std::string_view messageKey, std::string_view titleKey) {
    const auto write = [](Label& label, std::string_view key) {
        // An empty key leaves the label with the text it had.
        if (!key.empty()) label.SetText(Localisation::GetTextOrKey(key));
    };
    write(*titleText, titleKey);
    // A name in the question leads nowhere while it waits for its answer, so it does not look like a link.
    if (!messageKey.empty())
        messageText->SetText(LinkedTextHandler::WithoutLinks(Localisation::GetTextOrKey(messageKey)));
    write(*firstLabel, firstLabelKey);
    write(*secondLabel, secondLabelKey);
    onFirst = std::move(first);
    onSecond = std::move(second);
    // A notice passes neither a label nor an action for the first button, so this is false and the
    // second button shows alone as OK. A label without an action still gives a first button, one
    // that just dismisses.
    const bool hasFirst = onFirst || !firstLabelKey.empty();
    firstButton->SetActive(hasFirst);
    secondButton->SetActive(onSecond || !hasFirst);
    ShowPanel();
}

void TwoButtonPopup::ShowNotice(std::string_view messageKey, std::string_view titleKey) {
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "", {}, "Common.Ok", messageKey, titleKey);
}

Button* TwoButtonPopup::FindWayOut() const {
    // The action decides, not the label: a first button labelled as a cancel but holding no action
    // is the way out, while one with an action gives null.
    if (firstButton->IsActiveSelf()) return onFirst ? nullptr : firstButton.Get();
    return onSecond ? nullptr : secondButton.Get();
}

void TwoButtonPopup::OnSceneSwitch() {
    // Drops the actions with whatever they captured; a button pressed after this just closes the
    // popup.
    onFirst = onSecond = nullptr;
}

// Takes the action by value, because clearing the two members would otherwise destroy it before it
// runs.
void TwoButtonPopup::Answer(std::function<void()> action) {
    onFirst = onSecond = nullptr;
    Hide();  // First, so that the action may ask another question.
    if (action) action();
}

}  // namespace undercut
