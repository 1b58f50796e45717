/*
 * Runs one screen switch at a time, from request through optional fade to swap. The Show functions
 * end in ShowRequest, which begins the switch, queues it or refuses it. Begin either swaps at once
 * or parks the switch in afterFade, and Update carries it out when the overlay has gone dark.
 * SwapScreens does the exchange, records history and then drains the queue. Initialise must run
 * before any switch, since the swap and fades use the backdrop and overlay that it loads.
 */
#include "client/ui/navigation/UiManager.h"

#include "client/widgets/art/TeamLogoPool.h"

#include "base/Easing.h"
#include "base/Log.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/VideoOverlay.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "model/game/GameClock.h"

namespace undercut {

namespace {

constexpr const char* kHudScene = "Hud";
// Set by the constructor. get_Instance dereferences it unchecked, so code that may run earlier
// asks HasInstance first.
Ref<UiManager> uiManager;

}  // namespace

REGISTER_BEHAVIOUR(UiManager);

UiManager::UiManager() : popupLayer(std::make_unique<PopupLayer>()) {
    uiManager = this;
}

UiManager::~UiManager() = default;

UiManager& UiManager::get_Instance() {
    return *uiManager;
}

bool UiManager::HasInstance() {
    return uiManager != nullptr;
}

void UiManager::Initialise() {
    background = Scenes::Load("ScreenBackground").GetComponent<VideoOverlay>();
    fadeOverlay = Scenes::Load("FadeOverlay", false).GetOrAddComponent<Graphic>();
    background->GetGameObject().persistent = fadeOverlay->GetGameObject().persistent = true;
    teamLogoPool = std::make_unique<TeamLogoPool>();
    teamLogoPool->Subscribe();
    teamLogoService = std::make_unique<Service<TeamLogoPool>>(*teamLogoPool);
    RestartBoot();
}

void UiManager::ShowScreen(std::string_view name, Transition transition, float seconds, std::function<void()> onSwap) {
    // Reuses the data that the screen already holds; ShowScreenWithData replaces it.
    if (ScreenBase* screen = FindScreen(name))
        ShowRequest({screen, screen->get_Data()}, transition, seconds, std::move(onSwap));
}

void UiManager::ShowScreenWithData(std::string_view name, Trackable* data, Transition transition, float seconds) {
    if (ScreenBase* screen = FindScreen(name)) ShowRequest({screen, data}, transition, seconds);
}

void UiManager::ShowRequest(const ScreenRequest& request, Transition transition, float seconds,
                            std::function<void()> onSwap, HistoryMode mode) {
    Switch change{request, transition, seconds, std::move(onSwap), mode};
    if (swapping || (afterFade && change.onSwap)) {
        waiting.push_back(std::move(change));
    } else if (afterFade) {
        Log::Error("Cannot show ", request.screen->GetName(), " while ", get_CurrentScreenName(), " is fading out");
    } else {
        Begin(std::move(change));
    }
}

void UiManager::Begin(Switch change) {
    // The same request as the one on display causes no Hide, Show or history entry; only the
    // callback runs.
    if (change.request.Matches(currentScreen)) return CallOnce(change.onSwap);

    if (change.transition == Transition::Fade && change.seconds > 0) {
        // Half the time goes to each direction: a fade of 1 second darkens for 0.5 and clears for
        // 0.5. StartFade sets up a clearing overlay, so the next two lines must follow it to start
        // transparent and blocking.
        StartFade(change.seconds / 2);
        fadeOverlay->SetAlpha(0);
        fadeOverlay->SetProperty("blocking", true);
        afterFade = std::move(change);
        return;
    }
    // Swaps now, under an overlay that starts opaque and clears over the full time.
    if (change.transition != Transition::Cut) StartFade(change.seconds);
    SwapScreens(change);
}

void UiManager::StartFade(float seconds) {
    fadeSeconds = seconds;
    fadeElapsed = 0;
    fadeOverlay->SetAlpha(1);
    fadeOverlay->SetProperty("blocking", false);
    fadeOverlay->SetActive(seconds > 0);
}

void UiManager::Update() {
    if (!IsOverlayVisible()) return;
    if (fadeElapsed < fadeSeconds) {
        fadeElapsed += GameClock::GetClampedUnscaledDelta();
        const float t = fadeElapsed / fadeSeconds;
        fadeOverlay->SetAlpha(afterFade ? Easing::Ease(EaseType::SineIn, 0, 1, t)
                                        : Easing::Ease(EaseType::SineOut, 1, 0, t));
    } else if (afterFade) {
        // Restarts the overlay with the same half length, now clearing. This must precede the
        // swap, because the swap may begin a queued switch whose own fade would otherwise be
        // overwritten.
        StartFade(fadeSeconds);
        // Emptied before the swap runs, since the queue is drained only while no fade is pending.
        SwapScreens(*std::exchange(afterFade, std::nullopt));
    } else {
        fadeOverlay->SetActive(false);
    }
}

void UiManager::SwapScreens(const Switch& change) {
    // Each call into a screen or state is guarded, so that a fault in one cannot leave the switch half done.
    swapping = true;
    ScreenBase& next = *change.request.screen;
    historyMode = change.mode;
    // Must come before currentScreen changes, because the back entry is made from the screen being
    // left.
    UpdateHistory(change.request);
    if (currentScreen) {
        World::Guarded([&] {
            currentScreen->Hide();
            currentScreen->IdentityHook(next);
        });
    }
    currentScreen = next;
    next.set_Data(change.request.data);
    if (change.onSwap) World::Guarded(change.onSwap);
    World::Guarded([&] {
        background->PlayVideo(next.backgroundKind);
        next.Show();
        ScreenChanged.Emit();
    });
    // Set only after Show, so that back and continue presses are not offered to a screen still
    // being set up.
    next.isShown = true;
    swapping = false;

    // Stops when a queued switch starts a fade to dark; the rest then wait for the swap at its
    // end.
    while (!waiting.empty() && !afterFade) {
        Switch queued = std::move(waiting.front());
        waiting.pop_front();
        Begin(std::move(queued));
    }
}

void UiManager::UpdateHistory(const ScreenRequest& next) {
    // Going back has just put the current screen on the forward stack, which is where it belongs.
    if (historyMode == HistoryMode::Back) return;
    if (currentScreen && currentScreen->get_AddToHistory()) backStack.push_back(CurrentRequest());
    // A normal switch to the very request that a forward step would show uses up that step. Other
    // switches leave the forward stack as it is.
    if (!forwardStack.empty() && forwardStack.back().Equals(next)) forwardStack.pop_back();
}

void UiManager::RefreshCurrentScreen(Trackable* data) {
    if (!currentScreen) return;
    ScreenBase& screen = *currentScreen;
    screen.Hide();
    screen.set_Data(data);
    screen.Show();
}

void UiManager::ClearCurrentScreen() {
    // Cleared before Hide runs, so code called from Hide already finds no current screen.
    if (ScreenBase* screen = std::exchange(currentScreen, nullptr)) screen->Hide();
}

void UiManager::HandleBack() {
    if (afterFade || (currentScreen && currentScreen->isShown && currentScreen->GoHomeOnBack())) return;
    GoBack();
}

void UiManager::GoBack() {
    if (afterFade) return;
    // An override replaces the step, so both history stacks stay as they are.
    backOverride ? CallOnce(backOverride) : ShowFromHistory(backStack, HistoryMode::Back);
}

void UiManager::GoForward() {
    if (!afterFade) ShowFromHistory(forwardStack, HistoryMode::Forward);
}

void UiManager::ShowFromHistory(std::vector<ScreenRequest>& stack, HistoryMode mode) {
    while (!stack.empty() && (stack.back().IsStale() || stack.back().Matches(currentScreen))) stack.pop_back();
    if (stack.empty()) return;
    // Copied, because pop_back destroys the element.
    const ScreenRequest request = stack.back();
    stack.pop_back();
    // With A behind and B current, going back takes A off the back stack and puts B on the forward
    // stack.
    if (mode == HistoryMode::Back) forwardStack.push_back(CurrentRequest());
    ShowRequest(request, Transition::Cut, 0, {}, mode);
}

void UiManager::PushBack(ScreenBase& screen) {
    backStack.emplace_back(&screen, screen.get_Data());
}

void UiManager::ClearHistory() {
    ClearBackHistory();
    ClearForwardHistory();
}

ScreenRequest UiManager::CurrentRequest() const {
    return {currentScreen, currentScreen->get_Data()};
}

std::string_view UiManager::get_CurrentScreenName() const {
    return currentScreen ? std::string_view(currentScreen->GetName()) : std::string_view();
}

bool UiManager::IsCurrentScreenBusy() {
    // More than a query: the hook may act, as in ScreenWithTabs, which turns a tab and still
    // returns false.
    return currentScreen && currentScreen->isShown && currentScreen->ReturnFalseHook();
}

bool UiManager::QueryCurrentScreen() {
    return currentScreen && currentScreen->isShown && currentScreen->QueryHook();
}

void UiManager::NotifyCurrentScreen() {
    if (currentScreen) currentScreen->NoOpHook();
}

ScreenBase* UiManager::FindScreen(std::string_view name) {
    ScreenBase* screen = groups.Find(name);
    if (!screen) Log::Error("The screen '", name, "' is not loaded");
    return screen;
}

void UiManager::ReportWrongKind(std::string_view name) {
    Log::Error("The screen '", name, "' is not of the kind asked for");
}

bool UiManager::IsHudReady() const {
    return hud && popupLayer->IsReady();
}

bool UiManager::IsOverlayVisible() const {
    return fadeOverlay->IsActiveSelf();
}

void UiManager::SetBackgroundColour(Color colour) {
    Application::SetBackgroundColour(colour);
    fadeOverlay->SetColour(colour);
}

void UiManager::Reset() {
    waiting.clear();
    ClearHistory();
    ClearBackOverride();
    popupLayer->Unload();
    // Nulling hud is what lets RestartBoot load a new one, as it returns early while a HUD is set.
    if (Hud* old = std::exchange(hud, nullptr)) {
        old->Unload();
        old->GetGameObject().persistent = false;
    }
    Scenes::Unload(kHudScene);
}

void UiManager::RestartBoot() {
    if (hud) return;
    GameObject& root = Scenes::Load(kHudScene);
    root.persistent = true;  // Against the console; only `Reset` ends it.
    hud = root.GetComponent<Hud>();
}

}  // namespace undercut
