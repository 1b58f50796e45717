#pragma once

#include <string>
#include <vector>

#include "client/services/Settings.h"
#include "engine/UiFwd.h"
#include "model/game/GameState.h"

namespace undercut {

/// Makes its button show a screen.
class ScreenLinkButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

private:
    std::string screenName;
    Ref<Button> button;
};

/// Makes its button lead back to the hub's home screen; hidden there, and outside the hub.
class HomeButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

private:
    static bool IsVisible();

    Ref<Button> button;
};

/// Makes its toggle show a screen, and stay lit while that screen is current.
class NavigationToggle : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override { RefreshState(); }

private:
    bool IsAllowed() const;
    void RefreshState();
    void OnToggleChanged(bool isOn);

    std::string screenName;
    std::vector<GameStateId> allowedStates;  // Empty for all.
    Ref<Toggle> toggle;
};

/// A row of toggles between screens that show the same data, which leaves no trail in the history.
class ScreenTabToggles : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    static void OpenScreen(const std::string& name);

    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> screenNames;  // One for each toggle.
};

/// Makes its button open one of the game's pages from the settings; hidden when that is not set.
class WebLinkButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void Start() override;

private:
    WebLink link = WebLink::Site;
    Ref<Button> button;
};

}  // namespace undercut
