/*
 * Covers drivers, contract talks, staff and the academy, in four areas with a career each. The
 * drivers and staff areas change the model first, so that their screens open on unusual values;
 * the academy area plays its way from an empty list to a graduation. Longer waits given to Take
 * let slower animations reach the stage that the picture needs.
 */
#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverSearch.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "support/game/PeopleActions.h"

namespace undercut {

GALLERY_AREA(drivers) {
    game.StartCareer();
    game.SimulateWeekends(3);
    Driver& driver = Game::PlayerTeam().GetSeatedDriver(0);
    driver.stats.RaiseRandomPotentials(12);
    driver.development.SetPoints(3, true);
    driver.traits.AddTrait(TraitId::Confident, true);
    // These assignments replace whatever three simulated weekends left in the lists. BadPress goes
    // on the lost list without being removed from the driver here, which is enough for the news.
    driver.traits.gainedTraits = {TraitId::Confident};
    driver.traits.lostTraits = {TraitId::BadPress};

    game.Open(Screens::kDriverCards);
    gallery.Take("Cards");
    game.Open(Screens::kDriverDetail, &driver);
    gallery.Take("Detail");
    game.Click("improveButton");
    game.Click("plusButton");
    gallery.Take("ImprovementPoints");
    game.Click("cancelButton");
    game.Click("traitsTab");
    gallery.Take("Traits");
    game.Click("careerTab");
    gallery.Take("Career");
    game.Open(Screens::kPersonMarket);
    gallery.Take("Market");
    game.Click("everyoneToggle");
    game.Click("sortBySeries");
    gallery.Take("MarketSeries");
    game.Click("shortlistToggle");
    gallery.Take("MarketEmpty");
    game.Open(Screens::kDriverTraitNews);
    game.AnswerPopups();
    gallery.Take("TraitNews", 5);
    // Clicks whichever control is listed last, so a control added after it on this screen would
    // change what "Trait" shows.
    game.Click(*game.Controls().back().object);
    gallery.Take("Trait");
}

GALLERY_AREA(contracts) {
    game.StartCareer();
    // The first driver found is taken, which needs a search with no filters to return at least
    // one.
    Driver& driver = *DriverSearch().Find().front();
    driver.contract.contractRating = 3;
    game.Open(Screens::kDriverDetail, &driver);
    gallery.Take("Rival");
    game.Click("contractButton");
    gallery.Take("Considering", 4);
    // Comes on top of the 4 seconds in Take, so the attributes are asked for 6 seconds after
    // contractButton.
    game.StepSeconds(2);
    game.Click("attributesButton");
    gallery.Take("Attributes");
    game.AnswerPopups();
    game.Continue();
    gallery.Take("Answer", 4);
    game.Click("continueButton");
    gallery.Take("Offer");
    // The talks need not lead to an offer. When another screen is showing, this step is skipped
    // and the later pictures show whatever the game has reached.
    if (game.GetScreenName() == Screens::kContractOffer) PeopleActions::MakeOffer(game, PeopleActions::Offer::Generous);
    gallery.Take("Signing");
    game.Continue();
    gallery.Take("Payment");
}

GALLERY_AREA(staff) {
    game.StartCareer();
    // The loop below tops the candidates up to four: a roster with 1 gains 3, and one that already
    // has 5 gains none.
    StaffRoster& roster = *Game::PlayerTeam().staffRoster;
    while (roster.GetCandidates().size() < 4) roster.AddCandidate(StaffFactory::CreateCandidate());
    roster.GetStaff(1)->contract.remaining = 2;
    // A stand-in holds the desk of the member let go.
    roster.DismissStaff(*roster.GetStaff(2), true);

    game.Open(Screens::kTeamStaff);
    gallery.Take("Team");
    game.Click("detailsButton");
    gallery.Take("Member");
    game.Open(Screens::kStaffMarket);
    game.Click("removeButton");
    gallery.Take("Market");
    game.Click("hireButton");
    gallery.Take("Hiring");
}

GALLERY_AREA(academy) {
    game.StartCareer();
    game.Open(Screens::kYoungDriverList);
    gallery.Take("Empty");
    game.Click("scoutButton");
    game.Click("scoutToggle");
    gallery.Take("Scouting");
    game.Continue();
    game.AnswerPopups();
    game.Click("candidate0");
    // Needs a list of at least five candidates, as the names count from zero.
    game.Click("candidate4");
    gallery.Take("Picking");
    game.Click("candidate2");
    game.Continue();
    game.AnswerPopups();

    // The report is opened after each weekend, six times in all, and the last pass leaves it open
    // for the toggle below.
    for (int weekend = 0; weekend < 6; ++weekend) {
        game.SimulateWeekends(1);
        game.Open(Screens::kYoungDriverReport);
    }
    game.Click("focusToggle");
    gallery.Take("Report", 3);
    game.Open(Screens::kYoungDriverList);
    gallery.Take("List");
    game.Open(Screens::kDriverCards);
    gallery.Take("LineUp");

    game.Open(Screens::kYoungDriverDetail);
    game.Click("prospect1");
    gallery.Take("Graduation");
    game.Continue();
    game.AnswerPopups();
    gallery.Take("RevealBegun", 9);
    // Together with the 9 seconds of the picture before, the reveal has run for 21 seconds when
    // Continue is pressed.
    game.StepSeconds(12);
    game.Continue();
    game.StepSeconds(4);
    game.Click("developmentButton");
    gallery.Take("Revealed", 8);
    game.Continue();
    gallery.Take("Replacement");
}

}  // namespace undercut
