/*
 * Offers the car's queued radio messages one at a time. While the panel is closed, `Update` either
 * counts down to showing the opener button for the next message or, once the button is up, waits
 * for the player or a time limit. An offered message stays on the session's board and is taken off
 * when it is opened or when its time runs out. `Dismiss` is the common way out: it hides the
 * button and draws the wait before the next offer.
 */
#include "client/screens/race/rows/RadioMessageIcons.h"

#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "base/Time.h"
#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/rows/DriverActionPanel.h"
#include "client/ui/ScreenKit.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "text/TextUtility.h"

namespace undercut {

REGISTER_BEHAVIOUR(RadioMessageIcons);

void RadioMessageIcons::Wire(Fields& fields) {
    RaceInfoPopup::Wire(fields);
    WIRE(fields, kindIcon, speakerText, messageText, replyButton, actionPanel);
}

void RadioMessageIcons::Awake() {
    RaceInfoPopup::Awake();
    // The panel is closed first, so the action runs with this popup already dismissed.
    replyButton->OnClick(*this, [this] {
        Dismiss();
        actionPanel->CarryOut();
    });
}

void RadioMessageIcons::Open() {
    // The board may have dropped the message since the button was shown. Then there is nothing to
    // read, and `Dismiss` puts the row back to waiting.
    const std::optional<RaceMessage> message = RaceSession::Current().messageBoard.DequeueForCar(*car);
    if (!message) return Dismiss();
    RaceControlPanel::set_SelectedCar(car);
    RaceInfoPopup::Open();
    openerButton->SetActive(false);
    // The call is on this car's channel: its driver's own words, or the engineer's to that driver.
    speakerText->SetLiteralText(car->driver->lastName);
    messageText->SetLiteralText(GameUtility::StripTags(message->text));
    AudioManager::get_Instance().radioCue->PlayRandom();
}

void RadioMessageIcons::Dismiss() {
    constexpr std::array kDelayChoices{0.0f, 1.0f, 2.0f};
    openerButton->SetActive(false);
    RaceInfoPopup::Dismiss();
    // With an inactive board the wait is 0, and the next message is offered on the first update
    // that takes `showDelay` below zero.
    showDelay = RaceSession::Current().messageBoard.IsActive()
                    ? At(kDelayChoices, RandomUtil::Range(0, Count(kDelayChoices)))
                    : 0;
}

void RadioMessageIcons::Update() {
    RaceInfoPopup::Update();
    // An open panel stops both waits, so a message being read neither times out nor gives way to
    // another.
    if (!car || IsOpen()) return;
    const RaceMessage* next = RaceSession::Current().messageBoard.PeekForCar(*car);
    if (openerButton->IsActiveSelf()) {
        WaitToBeOpened(next);
    } else if (next) {
        WaitToOffer(*next);
    }
}

void RadioMessageIcons::WaitToOffer(const RaceMessage& next) {
    constexpr float kCheckSeconds = 2;
    showDelay -= Time::DeltaTime();
    checkTimer -= GameClock::GetDeltaTime();
    if (checkTimer < 0) {
        checkTimer = kCheckSeconds;
        // Urgency is looked at once per `kCheckSeconds` of the game clock, while the delay itself
        // runs on frame time. An urgent message with 1.5 seconds left is cut to 0, which is not
        // yet below zero, so it is offered on the following update. `std::min` keeps a delay that
        // has already run out.
        const bool isUrgent = next.iconKind == RadioIcon::Fuel || next.iconKind == RadioIcon::Repair;
        if (isUrgent) showDelay = std::min(showDelay, 0.0f);
    }
    if (showDelay < 0) Offer(next);
}

void RadioMessageIcons::Offer(const RaceMessage& message) {
    constexpr std::array kIcons{"icon:tire_repair", "icon:local_gas_station", "icon:build",
                                "icon:water_drop",  "icon:headset_mic",       "icon:headset_mic"};
    // The text is what `WaitToBeOpened` later recognises the message by, so two messages with the
    // same text count as one offer.
    offeredText = message.text;
    unopenedTime = 0;
    kindIcon->SetSprite(At(kIcons, message.iconKind));
    openerButton->SetActive(true);
}

void RadioMessageIcons::WaitToBeOpened(const RaceMessage* next) {
    // The message at the head was withdrawn or replaced. Nothing is dequeued here, so a
    // replacement stays on the board and gets an offer of its own.
    if (!next || next->text != offeredText) return Dismiss();
    unopenedTime += Time::DeltaTime();
    if (unopenedTime < kUnopenedSeconds) return;
    // Without this the expired message would still be at the head and would be offered again.
    RaceSession::Current().messageBoard.DequeueForCar(*car);
    Dismiss();
}

}  // namespace undercut
