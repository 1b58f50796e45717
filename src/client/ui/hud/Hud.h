#pragma once

#include <string_view>

#include "engine/UiFwd.h"

namespace undercut {

class ButtonHudBar;
class TeamHudBar;

/// The two bars that frame every screen. Screens drive them through the helpers of `ScreenBase`.
class Hud : public Behaviour {
public:
    /// Null while a scene switch has it unloaded.
    static Hud* Find();
    void Wire(Fields& fields) override;
    void Unload();

    void SetVisible(bool visible);
    /// A line of display text in the top bar, such as why the player cannot continue yet.
    void ShowMessage(std::string_view text);
    void HideMessage();

    Ref<ButtonHudBar> topBar;
    Ref<TeamHudBar> bottomBar;

protected:
    void Awake() override;
};

}  // namespace undercut
