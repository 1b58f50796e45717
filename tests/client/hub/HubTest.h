#pragma once

#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"

namespace undercut {

/// A new career at the hub's home screen, with nothing left to read.
class HubTest : public GameTest {
protected:
    void SetUp() override {
        game.StartCareer();
        ReadFeed();
    }

    static FinanceLedger& ledger() { return *Game::Current().finance; }
    static TweetFeed& feed() { return *Game::Current().tweetFeed; }
    static DateTime today() { return Game::Current().clock->GetDate(); }
    static void ReadFeed() {
        for (const auto& entry : feed().GetRecentEntries()) entry->MarkRead();
    }
    static std::string GetTopPopupName() {
        const AnimatedPanel* popup = GameDriver::FindTopPopup();
        return popup ? popup->GetGameObject().name : "";
    }

    /// Presses one of the unnamed toggles in a container of the top popup.
    void Tick(std::string_view container, int index) {
        game.StepSeconds(0.3f);
        game.Click(GameDriver::FindTopPopup()->GetGameObject().FindChild(container)->GetChild(index));
    }
};

}  // namespace undercut
