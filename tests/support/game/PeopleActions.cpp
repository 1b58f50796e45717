/*
 * Walks through the screens for drivers, staff and young prospects, pressing what a player would
 * press to sign, train, hire and scout. OpenSection and ClickOnCard lead to a person,
 * WaitForContinue bridges the times when no continue button is offered, and PayIfPossible settles
 * a payment and tells whether it was made. SignDriver chains opening the driver, the talks and the
 * offer, then deals with either outcome. People are matched by address, so callers pass the
 * model's own objects. The steps depend on the screen the previous one left open, so their order
 * is fixed.
 */
#include "support/game/PeopleActions.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "base/Lists.h"
#include "client/screens/management/contracts/OfferSlider.h"
#include "client/screens/management/drivers/ImprovementPointsPopup.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/people/PersonCard.h"
#include "client/widgets/people/ValueStepper.h"
#include "engine/Ui.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/staff/StaffMember.h"
#include "support/game/GameDriver.h"

namespace undercut {

namespace {

GameObject& GetScreenRoot() {
    return UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
}

/// The first card on the screen that shows the person, or null.
GameObject* FindCardOf(const Person& person) {
    for (PersonCard* card : GetScreenRoot().GetComponentsInChildren<PersonCard>(false)) {
        if (card->GetPerson() == &person) return &card->GetGameObject();
    }
    return nullptr;
}

void ClickOnCard(GameDriver& game, const Person& person, std::string_view button) {
    // Buttons of the same name sit on many cards, so the search starts at this person's card.
    game.Click(Required(Required(FindCardOf(person)).FindChild(button)));
}

void OpenSection(GameDriver& game, std::string_view section, std::string_view screen) {
    if (game.GetScreenName() != Screens::kHome) game.ClickTab(Screens::kHome);
    game.ClickTab(section);
    // A section opens on its own first screen, so a second press is needed only for another of its
    // tabs.
    if (screen != section) game.ClickTab(screen);
}

void WaitForContinue(GameDriver& game) {
    const auto canContinue = [&] {
        return std::ranges::count(game.Controls(), "continueButton", &UiControl::name) > 0;
    };
    for (int waited = 0; !canContinue(); ++waited) {
        // Gives up after 61 steps of 0.5 s, about half a minute of game time, so that a dead end
        // fails with a description instead of hanging.
        if (waited > 60) throw std::runtime_error("There is no way on: " + game.Describe());
        game.StepSeconds(0.5f);
    }
}

/// Confirms the payment that is being asked for, or cancels it when the team cannot afford it.
bool PayIfPossible(GameDriver& game) {
    // Press reports a button that cannot be pressed by returning false, where Click would throw.
    // That makes it the test of whether the team can pay.
    const bool paid = game.Press("confirmButton");
    if (!paid) game.Click("cancelButton");
    game.AnswerPopups();
    return paid;
}

/// The lead role, the length that the driver likes best, and then the fee and after it the wage raised a step at a
/// time from their lowest, until the gauge would reach the driver's demand: the fee is paid once, the wage every race.
template <class Arrow>
void MakeFairTerms(GameDriver& game, const GameObject& panel, const Arrow& arrow) {
    const OfferSlider& slider = Required(panel.GetComponent<OfferSlider>());
    const PersonCard& card = Required(Required(GetScreenRoot().FindChild("personCard")).GetComponent<PersonCard>());
    const Driver& driver = Required(dynamic_cast<const Driver*>(card.GetPerson()));
    // Asks the driver's contract about the offer as the slider holds it at that moment, so each
    // call reflects the latest press.
    const auto acceptance = [&] { return driver.contract.GetAcceptance(slider.GetOffer()); };
    const auto pressAll = [&](const char* term, bool up) {
        while (game.Press(arrow(term, up))) {
        }
    };
    pressAll("role", true);
    // Starts from the shortest length, so that the loop below passes over every length on offer.
    pressAll("length", false);
    int bestYears = slider.GetOffer().years;
    float bestAcceptance = acceptance();
    // Tries each longer length and remembers the best. If 1 to 4 years score 0.4, 0.6, 0.6 and
    // 0.5, the strict comparison keeps 2, the shorter of the equals.
    while (game.Press(arrow("length", true))) {
        if (acceptance() > bestAcceptance)
            std::tie(bestYears, bestAcceptance) = std::pair(slider.GetOffer().years, acceptance());
    }
    // The search ended at the longest length, so this steps back to the best one, in the example
    // from 4 years to 2.
    while (slider.GetOffer().years > bestYears && game.Press(arrow("length", false))) {
    }
    pressAll("wage", false);
    pressAll("fee", false);
    const float demand = driver.contract.GetAcceptanceThreshold();
    // The wage is touched only when the fee can go no higher, because the second press is tried
    // only after the first fails. It also ends when both are at their top and the demand is still
    // not met.
    while (acceptance() < demand && (game.Press(arrow("fee", true)) || game.Press(arrow("wage", true)))) {
    }
}

}  // namespace

void PeopleActions::OpenDriver(GameDriver& game, const Driver& driver) {
    if (driver.IsInPlayerTeam()) {
        OpenSection(game, Screens::kDriverCards, Screens::kDriverCards);
        return ClickOnCard(game, driver, "detailsButton");
    }
    OpenSection(game, Screens::kDriverCards, Screens::kPersonMarket);
    // The market must be filtered so that the driver is listed: one who is not open to talks shows
    // up only among everyone.
    game.Click(driver.contract.IsOpenToTalks() ? "openToggle" : "everyoneToggle");
    constexpr int kMostTurns = 100;
    // Scrolls the list until a card for the driver turns up. The limit ends the loop for a driver
    // who is not listed at all.
    for (int turns = 0; !FindCardOf(driver) && turns < kMostTurns; ++turns) game.TurnWheel({640, 300}, -4);
    game.Click(Required(FindCardOf(driver)));
}

void PeopleActions::OpenTalks(GameDriver& game) {
    game.Click("contractButton");
    WaitForContinue(game);
}

void PeopleActions::MakeOffer(GameDriver& game, Offer offer) {
    const GameObject& panel = Required(GetScreenRoot().FindChild("offerPanel"));
    const auto arrow = [&panel](const char* term, bool up) -> const GameObject& {
        // Each term has its own pair of arrows, so the term is looked up first and the arrow
        // within it.
        return Required(Required(panel.FindChild(term)).FindChild(up ? "nextButton" : "previousButton"));
    };
    const auto pressAll = [&](const char* term, bool up) {
        while (game.Press(arrow(term, up))) {
        }
    };
    if (offer == Offer::Fair) {
        MakeFairTerms(game, panel, arrow);
    } else {
        // Generous drives all three terms to their top and the remaining kind of offer drives them
        // to their bottom. The length stays as the screen proposed it.
        for (const char* term : {"wage", "fee", "role"}) pressAll(term, offer == Offer::Generous);
    }
    game.Continue();
    // The first press sends the offer. The next is possible only once a continue button is within
    // reach again.
    WaitForContinue(game);
    game.Click("continueButton");
}

bool PeopleActions::SignDriver(GameDriver& game, const Driver& driver, Offer offer) {
    OpenDriver(game, driver);
    OpenTalks(game);
    // Read before the offer is made, because a signing can change whether the driver is in the
    // player's team.
    const bool isRenewal = driver.IsInPlayerTeam();
    MakeOffer(game, offer);
    if (game.GetScreenName() == Screens::kDriverSigning) {
        game.Continue();
        if (PayIfPossible(game)) return true;
    }
    game.AnswerPopups();
    // Without a paid signing, this leaves the talks for the driver's details, so that the caller
    // ends on a known screen.
    if (game.GetScreenName() != Screens::kDriverDetail) {
        game.Back();
        game.Click("secondButton");
        game.AnswerPopups();
    }
    // A renewal can succeed without passing the payment above, so the contract itself is asked.
    // For a driver from outside, getting this far means no signing.
    return isRenewal && driver.contract.IsProtected();
}

void PeopleActions::AllotPoints(GameDriver& game, const Driver& driver,
                                const std::vector<DriverAttribute>& attributes) {
    OpenDriver(game, driver);
    game.Click("improveButton");
    const auto steppers =
        PopupLayer::GetPopup<ImprovementPointsPopup>().GetGameObject().GetComponentsInChildren<ValueStepper>();
    // One press per entry, so an attribute listed twice is raised twice. The steppers are indexed
    // by the attribute's number and must therefore be laid out in that order.
    for (DriverAttribute attribute : attributes)
        game.Click(*At(steppers, attribute)->GetGameObject().FindChild("plusButton"));
}

void PeopleActions::SpendPoints(GameDriver& game, const Driver& driver) {
    using enum DriverAttribute;
    std::vector<DriverAttribute> attributes;
    for (DriverAttribute attribute : {Cornering, Braking, Overtaking, Smoothness, Consistency, Focus}) {
        const BoundedStat& stat = driver.stats.GetAttribute(attribute);
        // Adds the attribute once for each point it can still rise: a ceiling of 80 and a value of
        // 77 give three entries. The lower bound of 0 keeps a value above its ceiling from
        // becoming a negative count.
        attributes.insert(attributes.end(), std::max(0, stat.GetCeiling() - stat.GetRoundedValue()), attribute);
    }
    // Cuts the list to the points in hand and never lengthens it. With room for 3 in cornering and
    // 2 in braking, 4 points go 3 and 1.
    attributes.resize(std::min(Count(attributes), driver.development.points));
    AllotPoints(game, driver, attributes);
    game.Click("confirmButton");
}

void PeopleActions::OpenHiring(GameDriver& game, const StaffMember& candidate) {
    OpenSection(game, Screens::kTeamStaff, Screens::kStaffMarket);
    ClickOnCard(game, candidate, "hireButton");
}

bool PeopleActions::HireStaff(GameDriver& game, const StaffMember& candidate) {
    OpenHiring(game, candidate);
    game.Continue();
    if (PayIfPossible(game)) return true;
    // The payment was cancelled, so the hiring screen is still open and has to be left.
    game.Back();
    return false;
}

void PeopleActions::RenewStaff(GameDriver& game, const StaffMember& member) {
    OpenSection(game, Screens::kTeamStaff, Screens::kTeamStaff);
    ClickOnCard(game, member, "contractButton");
    // The result is dropped: a renewal that the team cannot afford is cancelled without telling
    // the caller.
    PayIfPossible(game);
}

void PeopleActions::AskForScouts(GameDriver& game) {
    OpenSection(game, Screens::kDriverCards, Screens::kYoungDriverList);
    game.Click("scoutButton");
    game.Click("scoutToggle");
    // Stops at the payment question, which ScoutProspects goes on to answer.
    game.Continue();
}

void PeopleActions::ScoutProspects(GameDriver& game) {
    AskForScouts(game);
    if (PayIfPossible(game)) {
        for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) game.Click(fmt::format("candidate{}", slot));
    } else {
        // Without paid scouts there are no candidates to pick, so the step is skipped to make the
        // way on available.
        game.Click("skipToggle");
    }
    game.Continue();
    game.AnswerPopups();
}

void PeopleActions::FocusOnProspects(GameDriver& game) {
    for (const UiControl& control : game.Controls()) {
        if (control.name == "focusToggle") game.Click(*control.object);
    }
    game.Continue();
    game.AnswerPopups();
}

void PeopleActions::ChooseGraduate(GameDriver& game, int slot) {
    game.Click(fmt::format("prospect{}", slot));
    game.Continue();
    game.Click("secondButton");
    SitThroughReveal(game);
}

void PeopleActions::SitThroughReveal(GameDriver& game) {
    // Returns at once when no reveal is on screen. Each round needs a fresh wait, which throws if
    // the continue button stays away.
    while (game.GetScreenName() == Screens::kYoungDriverDetail) {
        WaitForContinue(game);
        game.Continue();
    }
}

}  // namespace undercut
