/*
 * Turns each kind of alert into one call of the system dialog, with a title, a message and a list
 * of button labels. Where the choice matters, the callbacks go along in a list of the same order,
 * and the answer picks the one to run.
 */
#include "client/services/NativeDialogs.h"

#include "base/Lists.h"
#include "engine/platform/SystemDialog.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

// The answer is a position in the list, so callbacks must stand in the order of their labels: in
// the rate dialog, 1 is the later button and runs `onRemind`. An empty callback is skipped.
auto RunChosenCallback(std::vector<NativeDialogs::Callback> callbacks) {
    return [callbacks = std::move(callbacks)](int answer) {
        if (const auto& callback = At(callbacks, answer)) callback();
    };
}

}  // namespace

void NativeDialogs::ShowMessage(const std::string& title, const std::string& message) {
    SystemDialog::Show(title, message, {Localisation::GetText("Common.Ok")});
}

void NativeDialogs::ShowDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                               const std::string& noLabel, Callback onYes, Callback onNo) {
    std::vector<std::string> labels{yesLabel, noLabel};
    // One empty label replaces both, so a caller's own word never stands beside a stock one.
    if (Contains(labels, "")) labels = {Localisation::GetText("Common.Yes"), Localisation::GetText("Common.No")};
    SystemDialog::Show(title, message, labels, RunChosenCallback({std::move(onYes), std::move(onNo)}));
}

void NativeDialogs::ShowRateDialog(Callback onRate, Callback onRemind, Callback onDecline) {
    const auto text = [](std::string_view key) { return Localisation::GetText(key); };
    SystemDialog::Show(text("Rate.Title"), text("Rate.Message"),
                       {text("Common.Yes"), text("Rate.Later"), text("Common.No")},
                       RunChosenCallback({std::move(onRate), std::move(onRemind), std::move(onDecline)}));
}

}  // namespace undercut
