#pragma once

#include <functional>
#include <string_view>

#include "base/DateTime.h"
#include "client/ui/hud/HudBar.h"

namespace undercut {

enum class ContinueLabelStyle { Continue = 0, StartWeekend = 1, SeasonOver = 2, EventPending = 3, ToOverview = 4 };

/// The top bar: back, the title, the date and balance, and the continue button that moves the game on.
class ButtonHudBar : public HudBar<TopBarMode> {
public:
    void Wire(Fields& fields) override;

    void SetTitle(std::string_view key);
    void SetToggle(TopBarToggle toggle);
    void ShowMessage(std::string_view text);
    void HideMessage();

    void SetContinueLabel(std::string_view key);
    void SetContinueStyle(ContinueLabelStyle style);
    void RefreshContinueLabel();
    void SetContinueVisible(bool visible);
    void SetContinueInteractable(bool interactable);
    /// The back button.
    void SetButtonsActive(bool active);

    /// A button of the screen's own, beside continue.
    void ShowExtraButton(std::string_view labelKey, std::function<void()> action);
    void HideExtraButton();

protected:
    void Awake() override;
    void Update() override;
    void EnterMode() override;

private:
    static ContinueLabelStyle ChooseContinueStyle();
    static void OnContinuePressed();
    void RefreshDate();

    Ref<Button> continueButton;
    Ref<Label> continueLabel;
    Ref<Button> backButton;
    Ref<Button> extraButton;
    Ref<Label> extraLabel;
    Ref<Label> titleText;
    Ref<Label> dateText;
    Ref<Label> messageText;
    Ref<GameObject> messageObject;
    Ref<GameObject> sessionObject;  // In the standard and race modes.
    Ref<GameObject> workObject;     // In the hub.
    Ref<GameObject> moneyObject;    // In the hub and at the season's end.
    DateTime shownDate;
};

}  // namespace undercut
