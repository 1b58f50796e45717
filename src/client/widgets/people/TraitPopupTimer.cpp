/*
 * Opens a trait popup after a short hold and closes it on release. Pressing starts a coroutine
 * that waits and then shows the popup; releasing stops that coroutine, so a shorter press opens
 * nothing.
 */
#include "client/widgets/people/TraitPopupTimer.h"

#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/people/TraitView.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

REGISTER_BEHAVIOUR(TraitPopupTimer);

void TraitPopupTimer::Wire(Fields& fields) {
    fields.On("PointerDown", [this] { StartCoroutine(OpenSoon()); });
    fields.On("PointerUp", [this] { OnPointerUp(); });
}

void TraitPopupTimer::Set(const TraitEntry* newTrait, Driver* newDriver) {
    trait = newTrait;
    driver = newDriver;
}

Coroutine TraitPopupTimer::OpenSoon() {
    constexpr float kHoldSeconds = 0.2f;
    co_await WaitRealSeconds(kHoldSeconds);
    // Tested after the wait, so a trait set or cleared during the hold counts.
    if (trait && driver) PopupLayer::GetPopup<TraitPopup>().ShowComing(*trait, *driver);
}

void TraitPopupTimer::OnPointerUp() {
    // Stopped before the popup is dismissed, or a pending wait could open it after the release.
    StopAllCoroutines();
    PopupLayer::Current().Dismiss(PopupLayer::GetPopup<TraitPopup>());
}

}  // namespace undercut
