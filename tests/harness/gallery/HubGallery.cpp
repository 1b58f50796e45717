/*
 * Takes the pictures of the home screens, of the money dialogs and of the random events, in three
 * areas that start a career each. Where play would seldom reach a state in time, the area writes
 * it into the model or calls a view directly, then waits for the picture. Popups are answered or
 * hidden between pictures, because a popup left on top would cover the next one.
 */
#include <algorithm>

#include "base/Service.h"
#include "client/screens/management/hub/DayByDayPanel.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "harness/gallery/Gallery.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/people/traits/TraitDefinitionTable.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/events/RandomEventTable.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

/// Shows the first event with an answer that has this effect, and selects that answer.
void TakeEventWith(RandomEventEffect::Type type, std::string_view name, Gallery& gallery, GameDriver& game) {
    // The search runs in table order and then in option order, and the first match ends it. If
    // event 0 has no such effect and the third answer of event 1 does, event 1 is shown and the
    // row at index 2 is clicked. Without a match the function returns quietly and that picture is
    // missing.
    const RandomEventTable& table = Game::Current().randomEvents->GetTable();
    for (int index = 0; index < table.GetCount(); ++index) {
        RandomEventDefinition& event = table.GetDefinition(index);
        for (std::size_t option = 0; option < event.options.size(); ++option) {
            const auto& effects = event.options[option].effects;
            if (std::ranges::find(effects, type, &RandomEventEffect::type) == effects.end()) continue;
            // Prepare comes before the two uses below, so the manager and the view both receive
            // the prepared event.
            event.Prepare();
            Game::Current().randomEvents->currentEvent = event;
            Service<RandomEventView>::Get().ShowEvent(event);
            game.StepSeconds(0.5f);
            // The row is found by the answer's own index, so the children of optionRows must
            // follow the order of event.options, with nothing placed ahead of them.
            game.Click(GameDriver::FindTopPopup()->GetGameObject().FindChild("optionRows")->GetChild(option));
            gallery.Take(name);
            // Leaves both loops. The popup is hidden without a further click, so that the next
            // call finds its own event on top.
            return PopupLayer::Current().HideAll();
        }
    }
}

}  // namespace

GALLERY_AREA(hub) {
    game.StartCareer();
    gallery.Take("TeamOverview");
    game.SimulateWeekends(3);
    gallery.Take("TeamOverviewInSeason");
    game.Open(Screens::kTeamDetail, &Game::Current().teams->GetAt(2));
    gallery.Take("TeamDetail");
    game.Open(Screens::kTextMessage);
    gallery.Take("RankingOfCars");
    game.Click("driversToggle");
    gallery.Take("RankingOfDrivers");
    game.Open(Screens::kFinance);
    gallery.Take("Finance");
    game.Open(Screens::kRecentFeed);
    gallery.Take("RecentFeed");
    game.Open(Screens::kPlainHud);
    gallery.Take("PlainHud");

    game.Open(Screens::kHome);
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    const TraitDefinition& trait = TraitDefinitionTable::GetAll().front();
    // TextArgs::subject is static state, so it has to name this driver before Post for a text that
    // reads it.
    TextArgs::subject = driver;
    Game::Current().tweetFeed->Post(trait.gainedTweet, driver, {}, false,
                                    {&trait, Share(driver), TweetArguments::Caption::Gained});
    gallery.Take("Tweet");
    game.AnswerPopups();
    PlayerProgression::Award(ExperienceEvent::Podium);
    PopupLayer::GetPopup<DayByDayPanel>().Show(7, {});
    gallery.Take("DayByDay", 1.5f);
}

GALLERY_AREA(money) {
    game.StartCareer();
    FinanceLedger& ledger = *Game::Current().finance;
    // Builds wage payments that differ in the fee alone, which lets the same dialog be shown for a
    // small sum and for a large one.
    const auto wage = [](Money fee) {
        return Transaction{fee, FinanceCategory::Drivers, TransactionType::Expense,
                           GetFinanceCategoryName(FinanceCategory::Drivers), -150'000};
    };
    ledger.ConfirmTransaction({}, {}, wage(1'200'000));
    gallery.Take("Transaction");
    // 16,000,000 against the 1,200,000 above, for the form of the dialog that turns the payment
    // down.
    ledger.ConfirmTransaction({}, {}, wage(16'000'000));
    gallery.Take("TransactionRefused");
    game.Click("cancelButton");

    // The higher contract amount must be in place before the wages are projected. The expense is
    // then applied, the projections are recorded and the weekend is settled, and the debt state is
    // updated last, from the balance those steps leave.
    Game::PlayerTeam().GetSeatedDriver(0).contract.amount = 2'500'000;
    ledger.ProjectDriverWages();
    ledger.ApplyTransaction(wage(12'000'000));
    ledger.SnapshotProjections();
    ledger.SettleRaceWeekend();
    ledger.UpdateDebtState({});
    // Answers one popup and no more, because the debt notice to be pictured is itself a popup.
    game.AnswerTopPopup();
    gallery.Take("DebtNotice");
    game.AnswerPopups();
    // The same warning before the season's last race, which stops the count.
    Championship& championship = Game::PlayerChampionship();
    // Event indices start at zero: with 10 events the last one is 9.
    championship.currentEventIndex = championship.GetEventCount() - 1;
    // Asks the view for the notice directly, without another UpdateDebtState on the ledger.
    Service<FinanceView>::Get().ShowDebtNotice({});
    gallery.Take("DebtNoticeSeasonEnds");
    game.AnswerPopups();
    Service<FinanceView>::Get().ShowDebtRelief({});
    gallery.Take("DebtRelief");
}

GALLERY_AREA(events) {
    using enum RandomEventEffect::Type;
    game.StartCareer();
    // Leaves the choice of event to the manager, so this picture can differ with the seed; the
    // calls below choose by effect instead.
    Game::Current().randomEvents->TriggerEvent();
    gallery.Take("Unanswered");
    PopupLayer::Current().HideAll();
    TakeEventWith(GainTrait, "Trait", gallery, game);
    TakeEventWith(Marketability, "Marketability", gallery, game);
    TakeEventWith(LeaveTeam, "Departure", gallery, game);
    TakeEventWith(FuelRating, "FuelRating", gallery, game);
    TakeEventWith(EngineCondition, "Condition", gallery, game);
    TakeEventWith(DesignPoint, "DesignPoint", gallery, game);
    TakeEventWith(OfferPart, "OfferedPart", gallery, game);
}

}  // namespace undercut
