/*
 * Refills the whole timing table in one go, on showing and then about once a second. Row i takes
 * the session's car i, so the order of that list is the order on screen.
 */
#include "client/screens/race/order/RaceStandingsScreen.h"

#include "base/Lists.h"
#include "client/screens/race/order/StandingsPanel.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceStandingsScreen);

void RaceStandingsScreen::Wire(Fields& fields) {
    RaceViewScreen::Wire(fields);
    WIRE(fields, rows);
}

void RaceStandingsScreen::Show() {
    RaceViewScreen::Show();
    SetProperty("isRace", RaceSession::Current().IsRace());
    RefreshRows();
    PlayInterfaceSound();
}

void RaceStandingsScreen::Update() {
    countdown -= GameClock::GetClampedUnscaledDelta();
    if (countdown < 0 && Game::HasGame()) RefreshRows();
}

void RaceStandingsScreen::RefreshRows() {
    constexpr float kRefreshSeconds = 1;
    const auto& cars = RaceSession::Current().cars;
    for (int i = 0; i < Count(rows); ++i) {
        // Rows past the end of the field are hidden and left unfilled, which also keeps the index
        // into cars within range.
        rows[i]->SetActive(i < Count(cars));
        if (i < Count(cars)) rows[i]->SetCar(i, *cars[i]);
    }
    // Restarted by Show's refill too, so Update does not repeat it straight away.
    countdown = kRefreshSeconds;
}

}  // namespace undercut
