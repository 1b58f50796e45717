#pragma once

#include <functional>
#include <string_view>

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

/// A question or a notice. The second button is the accented one.
class TwoButtonPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// The first button shows when it has a label or an action; the second when it has an action or would be alone.
    void Show(std::function<void()> onFirst, std::string_view firstLabelKey, std::function<void()> onSecond,
              std::string_view secondLabelKey, std::string_view messageKey, std::string_view titleKey);
    /// A message with only an OK button.
    static void ShowNotice(std::string_view messageKey, std::string_view titleKey);
    /// The button that only dismisses it: the first when it has no action of its own, or a notice's OK; else null.
    Button* FindWayOut() const override;

    void OnSceneSwitch() override;

protected:
    void Awake() override;

private:
    void Answer(std::function<void()> action);

    Ref<Button> firstButton;
    Ref<Button> secondButton;
    Ref<Label> titleText;
    Ref<Label> messageText;
    Ref<Label> firstLabel;
    Ref<Label> secondLabel;
    std::function<void()> onFirst;
    std::function<void()> onSecond;
};

}  // namespace undercut
