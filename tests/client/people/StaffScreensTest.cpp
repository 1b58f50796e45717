#include <algorithm>

#include "base/Lists.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "model/car/development/MidSeasonReview.h"
#include "model/people/staff/StaffFactory.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/staff/StaffRoster.h"
#include "model/people/team/Team.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/PeopleActions.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

class StaffScreensTest : public GameTest {
protected:
    StaffScreensTest() {
        // The career comes first because the roster belongs to the player's team. Topping the
        // market up to at least three candidates makes front() and back() different people and
        // gives the sorting tests an order to check.
        game.StartCareer();
        while (Roster().GetCandidates().size() < 3) Roster().AddCandidate(StaffFactory::CreateCandidate());
    }

    static StaffRoster& Roster() { return *Game::PlayerTeam().staffRoster; }
    static FinanceLedger& Ledger() { return *Game::Current().finance; }
};

TEST_F(StaffScreensTest, TheTeamsStaffAreLeafedThroughByTheirTabsAndACandidateKeepsTheSections) {
    Team& team = Game::PlayerTeam();
    game.Open(Screens::kStaffMember, team.GetStaff(0));
    // On the page of member 0, the last name of member 2 is already visible. Pressing that tab
    // keeps the same screen and swaps only its data.
    EXPECT_TRUE(game.Shows(team.GetStaff(2)->lastName));
    game.Click("Tab:StaffMemberScreen:2");
    EXPECT_EQ(game.GetScreenName(), Screens::kStaffMember);
    EXPECT_EQ(UiManager::get_Instance().get_CurrentScreen()->get_Data(), team.GetStaff(2));

    // A candidate is not one of the team, so the tabs that lead to the team's members must not be
    // there to press.
    game.Open(Screens::kStaffMember, Roster().GetCandidates().back().get());
    EXPECT_FALSE(game.Press("Tab:StaffMemberScreen:0"));
}

TEST_F(StaffScreensTest, HiringReplacesTheWeakestMemberForTheFee) {
    // Copying the pointer keeps the candidate alive whatever hiring does to the market's list.
    const auto candidate = Roster().GetCandidates().back();
    // Taking 20 off all the stats makes slot 1 the weakest, which is the slot the hiring is
    // expected to fill without being told.
    Roster().GetStaff(1)->stats.AddBonusAll(-20);
    const Money before = Ledger().GetBalance();

    // The first attempt is called off at the confirmation, and must leave both the candidate and
    // the balance untouched.
    PeopleActions::OpenHiring(game, *candidate);
    game.Continue();
    game.Click("cancelButton");
    game.Back();
    EXPECT_TRUE(candidate->IsUnattached());
    EXPECT_EQ(Ledger().GetBalance(), before);

    EXPECT_TRUE(PeopleActions::HireStaff(game, *candidate));
    EXPECT_EQ(game.GetScreenName(), Screens::kTeamStaff);
    EXPECT_EQ(Roster().GetStaff(1), candidate.get());
    // Spending is booked as a negative amount: a fee of 100 gives a total of -100 and a balance
    // 100 lower. The exact match also means nothing else was booked under this category.
    EXPECT_EQ(Ledger().GetCategoryTotal(FinanceCategory::Staff), -candidate->contract.secondAmount);
    EXPECT_EQ(Ledger().GetBalance(), before - candidate->contract.secondAmount);
}

TEST_F(StaffScreensTest, TheMemberChosenOutlastsAVisitToTheOptionsAndAFreshHiringStartsOnTheWeakest) {
    const auto candidate = Roster().GetCandidates().back();
    const auto another = Roster().GetCandidates().front();
    Roster().GetStaff(1)->stats.AddBonusAll(-20);
    const auto weakest = Share(*Roster().GetStaff(1));

    PeopleActions::OpenHiring(game, *candidate);
    // One step moves the choice from the weakest, slot 1, to slot 2. If the visit to the options
    // reset it, the candidate would land in slot 1.
    game.Click("slotSelector/nextButton");
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    // An assertion, because Continue on another screen would make the checks below meaningless.
    ASSERT_EQ(game.GetScreenName(), Screens::kStaff);
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Roster().GetStaff(2), candidate.get());
    EXPECT_EQ(Roster().GetStaff(1), weakest.get());

    // Slot 1 still holds the weakened member, so a choice remembered from the first hiring would
    // wrongly replace slot 2.
    EXPECT_TRUE(PeopleActions::HireStaff(game, *another));
    EXPECT_EQ(Roster().GetStaff(1), another.get()) << "shown afresh, the choice is the weakest member";
}

TEST_F(StaffScreensTest, AMemberIsRenewedForTheFeeOrReleasedForAJunior) {
    StaffMember& member = *Roster().GetStaff(0);
    member.contract.remaining = 2;
    // The fee is read before the renewal. The same figure is checked only after the release, so it
    // shows both that renewing costs exactly the fee and that releasing adds nothing: 1000 with a
    // fee of 50 stays at 950.
    const Money after = Ledger().GetBalance() - member.contract.secondAmount;
    Game::Current().midSeasonReview->cap = 0;  // The score must not divide by it.

    PeopleActions::RenewStaff(game, member);
    EXPECT_EQ(member.contract.remaining, StaffFactory::kContractLength);
    EXPECT_TRUE(game.Shows("12 races"));

    game.Click("detailsButton");
    game.Click("releaseButton");
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kTeamStaff);
    // The slot is read again, since the member reference still means the person who was released.
    EXPECT_TRUE(Roster().GetStaff(0)->contract.interim);
    EXPECT_EQ(Ledger().GetBalance(), after);
}

TEST_F(StaffScreensTest, OnePressReversesTheOrderHoweverOftenTheMarketWasShown) {
    // A sorted copy, so the roster's own order is left to the screen.
    PersonList<StaffMember> byName = Roster().GetCandidates();
    Person::SortByName(byName, true);
    // Two visits matter because a press that counted twice would flip the order and flip it back.
    // With A, B and C, one press must put C on top, and C is then the one removed.
    for (int visit = 0; visit < 2; ++visit) {
        game.Open(Screens::kTeamStaff);
        game.ClickTab(Screens::kStaffMarket);
    }

    game.Click("sortByName");
    game.Click("removeButton");
    EXPECT_THAT(Roster().GetCandidates(), testing::Not(testing::Contains(byName.back())));
    EXPECT_TRUE(game.Shows(byName.back()->name)) << "The row stays until the next visit";
}

// The three cards stand side by side, so a speciality that wraps, as the gearbox does in French, must not lift one
// card's figures above the others'.
TEST_F(StaffScreensTest, TheStaffCardsFiguresLineUpWhenOneSpecialityWraps) {
    for (int slot = 0; slot < Team::kStaffCount; ++slot)
        Required(Game::PlayerTeam().GetStaff(slot)).stats.categoryIndex =
            slot == 1 ? CarPartType::Gearbox : CarPartType::Engine;
    Localisation::SetLanguage(Language::French);
    game.Open(Screens::kTeamStaff);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // The height at which a card's figures begin; slot 0 serves as the reference for the other
    // cards.
    const auto figuresTop = [&](int slot) {
        const GameObject& card = Required(screen.FindChild("member" + std::to_string(slot)));
        return Required(card.FindChild("steppers")).GetRect().GetScreenRect().y;
    };
    for (int slot = 1; slot < Team::kStaffCount; ++slot) EXPECT_NEAR(figuresTop(slot), figuresTop(0), 1.0f) << slot;
    EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
    // The language outlasts the screen, so it is put back for later tests. A failed EXPECT does
    // not end the test, so this line is still reached.
    Localisation::SetLanguage(Language::English);
}

// The development screen counts the same points as earned by racing, beside the money invested to earn them faster.
TEST_F(StaffScreensTest, TheStaffScreenNamesThePointsFromRacesAsTheDevelopmentScreenDoes) {
    game.Open(Screens::kTeamStaff);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Investment.FromRaces")));
}

TEST_F(StaffScreensTest, TheMarketSortsItsCandidatesByRaceEngineeringAsByItsOtherSkills) {
    // The copy keeps the original order for the comparison below, even if sorting rearranges the
    // roster's list, while its pointers still lead to the same people.
    PersonList<StaffMember> candidates = Roster().GetCandidates();
    for (int i = 0; i < Count(candidates); ++i) {
        // The values rise with the index, 4, 7, 10 and so on, so no two tie and the last candidate
        // is the best. The qualified call picks the SetValue of StatValue itself.
        At(candidates, i)
            ->stats.GetAttribute(StaffAttribute::Engineering)
            .StatValue::SetValue(static_cast<float>(4 + 3 * i));
    }
    game.Open(Screens::kStaffMarket);
    ASSERT_TRUE(game.Press(Localisation::GetText("Staff.Column.Engineering")));

    // The best race engineer comes first, as the other skills' columns put their best first.
    const std::vector<std::string> texts = game.VisibleTexts();
    // The position of a name among the visible texts stands for its row; a name that is not found
    // counts as behind them all.
    const auto place = [&](const StaffMember& member) { return std::ranges::find(texts, member.name) - texts.begin(); };
    // A higher index means a better engineer, so each candidate must appear before the one
    // preceding it in the copy.
    for (int i = 1; i < Count(candidates); ++i) {
        EXPECT_LT(place(*At(candidates, i)), place(*At(candidates, i - 1))) << At(candidates, i)->name;
    }
}

// A stand-in's term is the longest one, and in French, Spanish and Portuguese it is too long for one line of the card.
TEST_F(StaffScreensTest, AStandInsLongTermTakesTwoLinesInsteadOfBeingCutOff) {
    Roster().DismissStaff(Required(Roster().GetStaff(2)), true);
    for (const Language language : {Language::French, Language::Spanish, Language::Portuguese}) {
        Localisation::SetLanguage(language);
        game.Open(Screens::kTeamStaff);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << static_cast<int>(language);
        game.Back();
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(StaffScreensTest, TheMarketShowsALongNameInFull) {
    Roster().GetCandidates().front()->name = "Konstantin Brandstätter";  // Among the longest the name lists make.
    game.Open(Screens::kStaffMarket);
    EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
}

TEST_F(StaffScreensTest, TheLongestNamesThatCanBeTypedReadInFull) {
    // Each name field takes 24 characters.
    StaffMember& member = *Game::PlayerTeam().GetStaff(0);
    // These names can break at spaces and a hyphen, the first being 10 + 1 + 8 + 1 + 4 = 24
    // characters long. The candidate's are single words with no such place, which strains the
    // layout differently.
    member.SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    Roster().GetCandidates().front()->SetName("Wolkensteinmühlenbergers", "Oberschwarzwaldhausener");
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kStaffMember, &member);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "member";
        game.Open(Screens::kTeamStaff);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "staff";
        game.Open(Screens::kStaffMarket);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "market";
        // A name of four lines is set smaller rather than push the age and stars out of its row.
        const GameObject& market = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        for (size_t row = 0; row < Roster().GetCandidates().size(); ++row) {
            const GameObject& card = Required(market.FindChild(fmt::format("candidate{}", row)));
            // Text can be uncut and still stick out of its card, so the cards are checked one by
            // one as well.
            EXPECT_THAT(game.TextsBeyond(card), testing::IsEmpty()) << "market";
        }
        game.Open(Screens::kStaffMember, Roster().GetCandidates().front().get());
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "candidate";
    });
}

TEST_F(StaffScreensTest, HiringInPlaceOfSomeoneShowsTheLongestNamesThatCanBeTypedInFull) {
    // Each name field takes 24 characters: names of several words, and of one long word.
    for (int slot = 0; slot < Team::kStaffCount; ++slot) {
        // All the slots get the long names, so it does not matter which member the hiring proposes
        // to replace.
        Required(Game::PlayerTeam().GetStaff(slot)).SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    }
    StaffMember& candidate = *Roster().GetCandidates().front();
    candidate.SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    ForEnglishAndGerman([&](Language) {
        PeopleActions::OpenHiring(game, candidate);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        // A word split across two lines is not clipped, so it needs a check of its own.
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        // Leaves the hiring, so that the next language opens it anew.
        game.Open(Screens::kHome);
    });
}

}  // namespace

}  // namespace undercut
