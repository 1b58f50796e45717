#pragma once

#include <string>
#include <vector>

#include "client/ui/hud/HudContextObjects.h"
#include "model/game/GameCounters.h"

namespace undercut {

class ChampionshipProgressBadge;

/// What a tab passes to its screen.
enum class TabSubject {
    ScreenData = 0,  ///< Whatever the screen that built the tabs was showing.
    Driver = 1,
    DriversCar = 2,  ///< The driver too, labelled as that driver's car.
    Staff = 3,
    Nothing = 4,
};

/// A tab that leads to a screen.
struct ModeTab {
    void Wire(Fields& fields);

    std::string screenName;
    std::string labelKey;  // Empty to show the person's name.
    std::string icon;      // A Material icon's name.
    TabSubject personKind = TabSubject::Nothing;
    int personIndex = 0;  // The seat or staff slot.
    bool duringSeasonOnly = false;
    bool onlyWithoutData = false;       // Not lit while its screen shows some data.
    std::vector<GameCounter> counters;  // Summed on its badge.
    /// Screens that show the same page under tabs of their own, such as a driver's traits beside the profile.
    std::vector<std::string> siblingScreens;
};

/// A tab that shows the current screen again with other data, such as another of the team's people.
struct TabItem {
    std::string label;  // As it is shown.
    Ref<Trackable> data;
    std::string icon = "person";  // A Material icon's name.
};

/// One button of the bottom bar: it opens a screen, or shows a panel of the current one.
class BottomBarTab : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetupScreenTab(const ModeTab& tab, Trackable* data);
    void SetupObjectTab(const ObjectTab& tab);
    /// `index` tells the tab apart from the other items of its screen.
    void SetupItemTab(const TabItem& item, int index);
    /// Makes it stand for nothing, so that switching it off has no effect.
    void Release();
    Toggle& get_Toggle() const { return *toggle; }

private:
    void Dress(std::string_view text, const std::string& icon, std::string name);
    void RefreshToggleState();
    void OnToggleChanged(bool isOn);

    Ref<Toggle> toggle;
    Ref<Label> caption;
    Ref<Image> picture;
    Ref<ChampionshipProgressBadge> badge;

    std::string screenName;
    std::vector<std::string> siblingScreens;
    Ref<Trackable> subject;
    bool isForPerson = false;
    bool onlyWithoutData = false;
    Ref<GameObject> targetObject;
};

}  // namespace undercut
