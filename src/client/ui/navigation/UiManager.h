#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "base/Color.h"
#include "base/Service.h"
#include "base/Signal.h"
#include "client/ui/navigation/ScreenGroups.h"
#include "client/ui/navigation/ScreenNames.h"
#include "model/game/GameState.h"

namespace undercut {

class Hud;
class PopupLayer;
class TeamLogoPool;
class VideoOverlay;

enum class HistoryMode { Normal = 0, Back = 1, Forward = 2 };

/// Decides which screen is on display: switches with their fades, the history, and the HUD and popups around them.
class UiManager : public Behaviour {
public:
    UiManager();
    ~UiManager() override;
    static UiManager& get_Instance();
    static bool HasInstance();
    /// Loads the backdrop, the fade and the HUD; the application calls it before its first mode.
    void Initialise();

    // Switching. A request that is made during a swap is carried out when that swap is complete.
    /// `onSwap` runs when the screen is current but not yet shown, or at once if it is on display already. While a
    /// fade is going dark, a request with `onSwap` waits for it and any other is refused.
    void ShowScreen(std::string_view name, Transition transition = Transition::Cut, float seconds = 0,
                    std::function<void()> onSwap = {});
    void ShowScreenWithData(std::string_view name, Trackable* data, Transition transition = Transition::Cut,
                            float seconds = 0);
    void ShowRequest(const ScreenRequest& request, Transition transition = Transition::Cut, float seconds = 0,
                     std::function<void()> onSwap = {}, HistoryMode mode = HistoryMode::Normal);
    /// Hides the current screen and shows it again with this data; no history, no event.
    void RefreshCurrentScreen(Trackable* data);
    /// The same, without data.
    void ReshowCurrentScreen() { RefreshCurrentScreen(nullptr); }
    void ClearCurrentScreen();

    // The history.
    /// The back button: offered to the screen first.
    void HandleBack();
    void GoBack();
    void GoForward();
    /// Runs once, in place of the next step back.
    void SetBackOverride(std::function<void()> action) { backOverride = std::move(action); }
    void ClearBackOverride() { backOverride = nullptr; }
    bool HasBackOverride() const { return backOverride != nullptr; }
    void PushBack(ScreenBase& screen);
    void ClearBackHistory() { backStack.clear(); }
    void ClearForwardHistory() { forwardStack.clear(); }
    void ClearHistory();
    int get_BackCount() const { return static_cast<int>(backStack.size()); }
    int get_ForwardCount() const { return static_cast<int>(forwardStack.size()); }
    /// Of the running or latest switch.
    HistoryMode get_HistoryMode() const { return historyMode; }

    // The current screen.
    ScreenBase* get_CurrentScreen() const { return currentScreen; }
    std::string_view get_CurrentScreenName() const;
    bool IsCurrent(std::string_view name) const { return get_CurrentScreenName() == name; }
    /// Null when the current screen is no `Screen`.
    template <class Screen>
    Screen* GetCurrent() const {
        return dynamic_cast<Screen*>(currentScreen.Get());
    }
    /// Offers the continue press to the screen; true when it has taken it.
    bool IsCurrentScreenBusy();
    bool QueryCurrentScreen();
    void NotifyCurrentScreen();

    // The loaded screens. A screen's scene is built on its first lookup.
    void LoadScreenGroup(ScreenGroup group) { groups.Load(group); }
    void UnloadScreenGroup(ScreenGroup group) { groups.Unload(group); }
    bool IsScreenGroupLoaded(ScreenGroup group) const { return groups.IsLoaded(group); }
    const ScreenGroups& GetGroups() const { return groups; }
    /// A loaded group lists it, so that it can be shown; that builds nothing.
    bool IsScreenLoaded(std::string_view name) const { return groups.Lists(name); }
    /// Logs an error when it is not loaded.
    ScreenBase* FindScreen(std::string_view name);
    /// Null, and an error logged, when it is not loaded or is no `Screen`.
    template <class Screen>
    Screen* GetScreen(std::string_view name) {
        ScreenBase* found = FindScreen(name);
        auto* screen = dynamic_cast<Screen*>(found);
        if (found && !screen) ReportWrongKind(name);
        return screen;
    }

    // What surrounds the screens.
    Hud* get_Hud() const { return hud; }
    PopupLayer& get_PopupLayer() const { return *popupLayer; }
    TeamLogoPool& get_TeamLogoPool() const { return *teamLogoPool; }
    VideoOverlay& get_Background() const { return *background; }
    bool IsHudReady() const;
    bool IsOverlayVisible() const;
    /// No fade is going dark.
    bool IsIdle() const { return !afterFade; }
    /// Also the colour that fades go through.
    void SetBackgroundColour(Color colour);
    /// Drops the history, the popups and the HUD; `RestartBoot` brings the HUD back.
    void Reset();
    void RestartBoot();

    /// After every completed switch.
    static inline Signal<> ScreenChanged;

protected:
    void Update() override;

private:
    static void ReportWrongKind(std::string_view name);

    struct Switch {
        ScreenRequest request;
        Transition transition = Transition::Cut;
        float seconds = 0;
        std::function<void()> onSwap;
        HistoryMode mode = HistoryMode::Normal;
    };

    void Begin(Switch change);
    void StartFade(float seconds);
    void SwapScreens(const Switch& change);
    void UpdateHistory(const ScreenRequest& next);
    void ShowFromHistory(std::vector<ScreenRequest>& stack, HistoryMode mode);
    ScreenRequest CurrentRequest() const;

    ScreenGroups groups;
    std::unique_ptr<PopupLayer> popupLayer;
    std::unique_ptr<TeamLogoPool> teamLogoPool;
    std::unique_ptr<Service<TeamLogoPool>> teamLogoService;  // How the logos of the screens find it.
    Ref<Hud> hud;
    Ref<VideoOverlay> background;
    Ref<Graphic> fadeOverlay;
    float fadeSeconds = 0;  // Of the half that is running.
    float fadeElapsed = 0;

    Ref<ScreenBase> currentScreen;
    std::optional<Switch> afterFade;  // Carried out when the overlay is opaque.
    std::deque<Switch> waiting;
    bool swapping = false;

    std::vector<ScreenRequest> backStack;
    std::vector<ScreenRequest> forwardStack;
    std::function<void()> backOverride;
    HistoryMode historyMode = HistoryMode::Normal;
};

}  // namespace undercut
