#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/hud/HudModes.h"
#include "engine/UiFwd.h"
#include "text/Localisation.h"

namespace undercut {

/// What is drawn behind a screen.
struct TabItem;

enum class BackgroundKind {
    Plain = 0,
    Own = 1,  ///< The screen paints all of it.
    MenuClip = 2,
    Unused = 3,
    Scene = 4,  ///< The 3D view's surface, with the track hidden.
    TrackFlyby = 5,
    TrackLive = 6,
    TrackOrbit = 7,
    SecondClip = 8,
};

enum class ScreenGroup { Boot = 0, Menu = 1, Hub = 2, Race = 3, SeasonEnd = 4, SingleEvent = 5, None = 7 };

/// The tabs that a screen wants in some contexts.
struct HudStatusEntry {
    void Wire(Fields& fields);

    std::vector<HudContext> contexts;
    TabSet status = TabSet::None;
};

/// A screen: the behaviour on the root of its own scene, active exactly while it is the current one.
/// An override of `Wire`, `SetupCanvases`, `Show`, `Hide` or `Unload` calls the base.
class ScreenBase : public Behaviour {
public:
    void Wire(Fields& fields) override;

    // Called by the screen manager.
    /// Once, when the screen's group has loaded and before the screen has woken.
    virtual void SetupCanvases();
    virtual void Unload();
    /// Puts the bars back to their defaults for the game state, so change them afterwards.
    virtual void Show();
    /// Forgets the data.
    virtual void Hide();
    /// Sets the modes of the two bars; part of `Show`.
    virtual void GetStyleForGameMode();
    virtual void OnShowHook() {}
    /// The leaving hook: right after `Hide`, with the screen that follows.
    virtual void IdentityHook(ScreenBase& /*next*/) {}
    /// A popup has been dismissed.
    virtual void NoOpHook() {}
    /// The continue hook: true when the screen has dealt with the press, false to let the game state go on.
    virtual bool ReturnFalseHook() { return false; }
    virtual bool QueryHook() { return false; }
    /// The back hook: true when the screen has dealt with the press.
    virtual bool GoHomeOnBack();
    /// The Escape hook: closes a panel that the screen holds open over itself, as a tap beside it would; true when
    /// there was one.
    virtual bool DismissOverlay() { return false; }
    /// The Return hook of a screen that has no continue: takes the one choice that the screen marks as the way on;
    /// true when there was one.
    virtual bool TakeMarkedChoice() { return false; }

    /// The object on show; null when there is none, or it is no `T`.
    template <class T = Trackable>
    T* get_Data() const {
        return dynamic_cast<T*>(data.Get());
    }
    void set_Data(Trackable* object) { data = object; }
    bool get_AddToHistory() const { return !excludeFromHistory; }
    void SetAddToHistory(bool add) { excludeFromHistory = !add; }
    /// The scene's name.
    const std::string& GetName() const;
    /// Hides the screen behind a popup that covers it, without deactivating it.
    void SetCovered(bool covered);

    TabSet GetHudStyle() const;
    void ApplyHudStyle();
    static void PlayInterfaceSound();
    /// A window narrower than 1.4 : 1, as 4:3 is, whose canvas has room to spare below a screen made for 16:9.
    static bool IsNarrowScreen();
    /// The screen is being shown again by a step back, as on the return from the options, not afresh: what the
    /// player chose on it before may stand.
    static bool IsShownByBack();

    // The bars. Each does nothing while there is no HUD.
    static void SetHudVisible(bool visible);
    static void SetTopBarMode(TopBarMode mode);
    static void SetBottomBarMode(BottomBarMode mode);
    static void HideBars();
    static void SetTopBarToggle(TopBarToggle toggle);
    static void SetTopBarTitle(std::string_view key);
    /// The continue button.
    static void SetHudButtonsVisible(bool visible);
    static void SetHudButtonsInteractable(bool interactable);
    /// The back button.
    static void SetHudExtrasVisible(bool visible);
    /// The continue button's label.
    static void SetTopBarSubtitle(std::string_view key);
    template <class Enum>
    static void SetTopBarSubtitleEnum(Enum value) {
        SetTopBarSubtitle(Localisation::KeyFor(value));
    }
    /// Gives the continue button the label that suits the game state.
    static void RefreshTopBar();
    /// The index of the bottom bar's last tab.
    static int GetBottomBarPage();
    /// In place of the screen's tabs; an empty list leaves them.
    static void ShowTabItems(const std::vector<TabItem>& items);

    // From the scene.
    std::string screenId;  // The key of the title.
    BackgroundKind backgroundKind = BackgroundKind::Plain;
    bool showLetterbox = true;
    bool ownHudContext = false;
    bool backGoesHome = false;
    bool backEnabled = true;

    bool isShown = false;  // A switch to it has been completed, ever.
    bool hasBeenShown = false;
    ScreenGroup groupIndex = ScreenGroup::None;

private:
    Ref<Trackable> data;
    bool excludeFromHistory = false;
    TabSet defaultHudStatus = TabSet::None;
    std::vector<HudStatusEntry> hudStatusByContext;
};

/// A screen with the data to show on it: an entry of the history.
struct ScreenRequest {
    ScreenRequest() = default;
    ScreenRequest(ScreenBase* screen, Trackable* data) : screen(screen), data(data), hasData(data != nullptr) {}

    bool Equals(const ScreenRequest& other) const { return screen == other.screen && data == other.data; }
    bool Matches(const ScreenBase* other) const { return other && screen == other && data == other->get_Data(); }
    /// Its screen has been unloaded, or what it showed has left the game.
    bool IsStale() const { return !screen || (hasData && !data); }

    Ref<ScreenBase> screen;
    Ref<Trackable> data;
    bool hasData = false;
};

}  // namespace undercut
