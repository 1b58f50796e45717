/*
 * Follows posts from the feed's model to the player: the list and detail on the feed screen, the
 * popup that Post opens, and the links within the text. AddFeedEntry and AddPersonFeedEntry serve
 * the tests that look at the feed screen, while Post serves those that need the popup or the
 * game's own wording. Several tests go to the home screen and back so that the feed is opened
 * afresh. The language is a global setting, so tests that set it themselves return it to English
 * at the end.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/hub/HubTest.h"
#include "client/screens/management/feed/FeedSenderView.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "model/game/GameCounters.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/people/traits/TraitDefinitionTable.h"
#include "model/people/traits/TraitEntry.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

class FeedScreensTest : public HubTest {
protected:
    // Hands the link's target straight to the handler in the form it reads, "person=" and the id,
    // so no text has to be found and clicked on screen.
    static void FollowLinkToDriver() {
        LinkedTextHandler::HandleLink("person=" + Game::PlayerTeam().GetDriver(0)->uniqueId.ToString());
    }
};

TEST_F(FeedScreensTest, ContinueReadsTheUnreadPostsOldestFirst) {
    for (const char* text : {"First post", "Second post"})
        feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 1, text, false);
    const auto countUnread = [] { return Game::Current().counters->GetValue(GameCounter::UnreadFeedItems); };

    // The first Continue opens the feed and reads one post, the second reads the other without
    // leaving, and the third, with nothing left to read, goes home.
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kRecentFeed);
    EXPECT_EQ(countUnread(), 1);
    // The newest entry stands at the back, so its being unread shows that the older post was taken
    // first.
    EXPECT_FALSE(feed().GetRecentEntries().back()->isRead);
    game.Continue();
    EXPECT_EQ(countUnread(), 0);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

TEST_F(FeedScreensTest, AJumpToAPostHoldsTheListStillUntilTheNextFrame) {
    // A dozen posts give the list a first and a last child to jump between.
    for (int post = 0; post < 12; ++post) feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 1, "A post", false);
    game.Open(Screens::kRecentFeed);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    ScrollView& list = Required(Required(screen.FindChild("list")).GetComponent<ScrollView>());
    const GameObject& content = list.GetContent();
    ASSERT_GT(content.GetChildCount(), 1);
    // Were the elasticity zero from the start, the checks below could not tell a list held still
    // from one left alone.
    ASSERT_GT(list.GetElasticity(), 0);
    // Taken before the jumps, which set it to zero.
    const float elasticity = list.GetElasticity();

    // The second jump in the frame finds the elasticity already off, and must not keep it so.
    GameUtility::ScrollToChild(content.GetChild(content.GetChildCount() - 1), &list);
    // This jump comes before a frame has passed. If it saved the zero it finds as the value to
    // restore, the list would stay rigid for good.
    GameUtility::ScrollToChild(content.GetChild(0), &list);
    EXPECT_EQ(list.GetElasticity(), 0);
    game.Step();
    EXPECT_EQ(list.GetElasticity(), elasticity);
    // A second frame catches a late restore from the other jump, which might set the elasticity
    // back to zero.
    game.Step();
    EXPECT_EQ(list.GetElasticity(), elasticity);
}

TEST_F(FeedScreensTest, ASponsorsPostShowsItsMarkBesideItsName) {
    feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 1, "Proud to be on board", false);
    game.Open(Screens::kRecentFeed);
    const auto senders =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<FeedSenderView>(false);
    ASSERT_FALSE(senders.empty());
    // The post's sender can be shown more than once on the screen, and the mark has to be right in
    // all the views found.
    for (const FeedSenderView* sender : senders) {
        const GameObject& logo = Required(sender->GetGameObject().FindChild("logoImage"));
        EXPECT_TRUE(logo.IsActiveSelf());
        // The sprite's name is built from the sponsor's number, 1 here as in the entry above.
        EXPECT_EQ(Required(logo.GetComponent<Image>()).GetSprite(), "Logos/Sponsor1Mark");
    }
}

TEST_F(FeedScreensTest, AnUnknownSenderDoesNotInheritTheLastOnesName) {
    feed().AddPersonFeedEntry(Game::PlayerTeam().drivers[0], "Signed", false);
    // This visit puts the driver's name into a sender view, so that there is something for the
    // next post to inherit.
    game.Open(Screens::kRecentFeed);
    game.Open(Screens::kHome);
    // No sponsor is found under 9999, so the view has no name to write and must clear the old one.
    feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 9999, "Unsigned", false);
    game.Open(Screens::kRecentFeed);

    // A count of 2 would mean that the driver's name also stands over the unsigned post.
    EXPECT_EQ(std::ranges::count(game.VisibleTexts(), Game::PlayerTeam().drivers[0]->name), 1) << "In its own row only";
}

// The word under a sender's name agrees with the sender: a woman who drives, designs or cheers is named as one.
TEST_F(FeedScreensTest, ThePostsOfWomenCallThemDriversEngineersAndFansInTheirOwnGender) {
    // A placeholder person is neither driver nor staff, and is labelled as a fan.
    const std::shared_ptr<Person> fan = Game::Current().persons->Create<PlaceholderPerson>();
    const std::shared_ptr<Person> posters[] = {Game::PlayerTeam().drivers[0],
                                               Share(Required(Game::PlayerTeam().GetStaff(0))), fan};
    for (const auto& poster : posters) {
        poster->gender = Gender::Female;
        feed().AddPersonFeedEntry(poster, "A post", false);
    }
    // Not all the words change with gender: Piloto, Pilota, Ingegnere and Fan serve for both, so
    // those entries guard against a made-up feminine form.
    const struct {
        Language language;
        std::string_view driver, engineer, fan;
    } cases[] = {{Language::German, "Fahrerin", "Ingenieurin", "Fan"},
                 {Language::Spanish, "Piloto", "Ingeniera", "Aficionada"},
                 {Language::Portuguese, "Piloto", "Engenheira", "Adepta"},
                 {Language::Italian, "Pilota", "Ingegnere", "Tifosa"}};
    for (const auto& test : cases) {
        Localisation::SetLanguage(test.language);
        game.Open(Screens::kRecentFeed);
        // Searching the list alone leaves out the sender shown beside the opened post.
        const GameObject& list =
            Required(Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject().FindChild("list"));
        std::vector<std::string> labels;
        for (const FeedSenderView* sender : list.GetComponentsInChildren<FeedSenderView>(false)) {
            const GameObject& badge = Required(sender->GetGameObject().FindChild("kindGraphic"));
            labels.push_back(Required(badge.GetComponentInChildren<Label>()).GetText());
        }
        // The list may hold other posts too, so the three words need only be among the labels.
        EXPECT_THAT(labels, testing::IsSupersetOf({test.driver, test.engineer, test.fan}))
            << GetLanguageName(test.language);
        // Leaving the feed makes the next round open it again under its new language.
        game.Open(Screens::kHome);
    }
    // Without this the language would stay at that of the last case, Italian.
    Localisation::SetLanguage(Language::English);
}

// The team's headquarters and the racing council have their own kinds of sender, but post as the media: in the popup
// in the colour of the feed's writers, in the list in the media's own.
TEST_F(FeedScreensTest, APostFromTheHeadquartersOrTheCouncilIsLabelledAsTheMedia) {
    using Badge = std::pair<std::string, Color>;
    // Pairs the word and the colour of each sender's badge, so that a right word in the wrong
    // colour fails as well.
    const auto badgesIn = [](const GameObject& object) {
        std::vector<Badge> badges;
        for (const FeedSenderView* sender : object.GetComponentsInChildren<FeedSenderView>(false)) {
            const GameObject& badge = Required(sender->GetGameObject().FindChild("kindGraphic"));
            badges.emplace_back(Required(badge.GetComponentInChildren<Label>()).GetText(),
                                Required(badge.GetComponent<Graphic>()).GetColour());
        }
        return badges;
    };
    const Badge inThePopup{"Media", EventCondition::GetSubjectKindColour(SubjectKind::FeedAuthor)};
    const Badge inTheList{"Media", EventCondition::GetSubjectKindColour(SubjectKind::Broadcaster)};
    for (const FeedCategory category : {FeedCategory::UpgradeStarted, FeedCategory::PartLevelsRebased}) {
        feed().Post(category);
        ASSERT_EQ(GetTopPopupName(), "TweetPopup");
        // The popup has a single sender and must match exactly, whereas the list below may hold
        // further posts and need only contain the badge.
        EXPECT_THAT(badgesIn(GameDriver::FindTopPopup()->GetGameObject()), testing::ElementsAre(inThePopup));
        game.AnswerTopPopup();

        game.Open(Screens::kRecentFeed);
        const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
        EXPECT_THAT(badgesIn(Required(screen.FindChild("list"))), testing::Contains(inTheList));
        EXPECT_THAT(badgesIn(Required(screen.FindChild("detailSender"))), testing::ElementsAre(inTheList));
        // Back to the home screen before the next category is posted, so both rounds start from
        // the same place.
        game.Open(Screens::kHome);
        feed().FlushPendingToFeed();
    }
}

// A post about a trait shows the trait beneath it; one that has been lost is over, and is not described as lasting.
TEST_F(FeedScreensTest, APostAboutALostTraitShowsItOver) {
    using Caption = TweetArguments::Caption;
    const std::shared_ptr<Driver>& driver = Game::PlayerTeam().drivers[0];
    const TraitDefinition& trait = Required(TraitDefinitionTable::FindById(TraitId::Rattled));
    // The label shows no link markup, so the expected text has its links taken out too.
    const std::string description = LinkedTextHandler::WithoutLinks(TraitEntry(trait).GetDescriptionText(*driver));
    // The same trait is captioned in two ways: gained, it shows its description in the negative
    // colour; lost, it shows the word for being over in the disabled colour.
    const std::array<std::tuple<FeedCategory, Caption, std::string, Color>, 2> cases{{
        {FeedCategory::RattledGained, Caption::Gained, description, UiPalette::Negative},
        {FeedCategory::RattledLost, Caption::Lost, Localisation::GetText("Trait.Status.Over"), UiPalette::Disabled},
    }};
    // The caption is traced as a number, which tells the two rounds apart in a failure message.
    for (const auto& [category, caption, shown, colour] : cases) {
        SCOPED_TRACE(static_cast<int>(caption));
        feed().Post(category, driver, {}, false, {&trait, driver, caption});
        ASSERT_EQ(GetTopPopupName(), "TweetPopup");
        const GameObject& popup = GameDriver::FindTopPopup()->GetGameObject();
        const auto labelOf = [&](const char* name) -> const Label& {
            return Required(Required(popup.FindChild(name)).GetComponent<Label>());
        };
        EXPECT_EQ(labelOf("traitDescriptionText").GetText(), shown);
        EXPECT_EQ(labelOf("traitNameText").GetColour(), colour);
        game.AnswerTopPopup();
    }
}

TEST_F(FeedScreensTest, ALinkNeverLosesACallback) {
    int calls = 0;
    feed().Post(FeedCategory::CareerStarted);
    // Of the two posts waiting, just the second has a callback.
    feed().Post(FeedCategory::CareerStarted, {}, [&] { ++calls; });
    // The link is refused on the first post as well, although that one has no callback of its own:
    // leaving then would drop the second post and its callback with it. Answering both popups runs
    // the callback exactly once.
    for (int post = 0; post < 2; ++post) {
        FollowLinkToDriver();
        EXPECT_EQ(game.GetScreenName(), Screens::kHome);
        game.AnswerTopPopup();
    }
    EXPECT_EQ(calls, 1);

    // Neither of these posts carries a callback, so the link may now close them and leave the home
    // screen.
    feed().PostRepeated(FeedCategory::CareerStarted, 2);
    // An empty link, one without a value, one whose value is no id and one with two equals signs
    // must all leave the popup as it is.
    for (const char* malformed : {"", "person", "person=Smith", "a=b=c"}) LinkedTextHandler::HandleLink(malformed);
    EXPECT_EQ(GetTopPopupName(), "TweetPopup");
    FollowLinkToDriver();
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail);
    EXPECT_EQ(GetTopPopupName(), "");
    // The posts passed over by the jump are not lost but wait unread in the feed.
    EXPECT_TRUE(feed().HasUnreadEntries());
}

// A retired driver has no page, as his row in the standings opens none: his name in a post is plain text.
TEST_F(FeedScreensTest, ANameLeadsToItsPersonOnlyWhileThatPersonIsInTheGame) {
    Driver& active = *Game::PlayerTeam().GetDriver(0);
    Team& rivals = *Game::Current().teams->GetTeams().front();
    // The player's own first driver is the active one, so the retired one has to come from another
    // team.
    ASSERT_FALSE(rivals.IsPlayerTeam());
    Driver& retired = *rivals.GetDriver(0);
    // Retired before the post is shown, since it is his standing in the game at that point that
    // decides whether his name is a link.
    Game::Current().driverMarket->RetireDriver(retired);
    feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 1,
                        TokenResolver::MakePersonLink(&active, active.name) + " passes " +
                            TokenResolver::MakePersonLink(&retired, retired.name),
                        false);
    game.Open(Screens::kRecentFeed);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const Label& content = Required(Required(screen.FindChild("detailContentText")).GetComponent<Label>());
    // Both names were written through MakePersonLink, but just the active driver's comes out as a
    // link.
    EXPECT_EQ(content.GetText(), TokenResolver::MakePersonLink(&active, active.name) + " passes " + retired.name);

    // Even a link made by hand from the retired driver's id leads nowhere, while the same form
    // with the active driver's id opens his page.
    LinkedTextHandler::HandleLink("person=" + retired.uniqueId.ToString());
    EXPECT_EQ(game.GetScreenName(), Screens::kRecentFeed);
    LinkedTextHandler::HandleLink("person=" + active.uniqueId.ToString());
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail);
}

TEST_F(FeedScreensTest, PostsNameAPartInWords) {
    // The part and the team are static values that the post's text draws on, so they must be set
    // before Post.
    TextArgs::partType = CarPartType::FrontWing;
    TextArgs::team = Game::PlayerTeam();
    feed().Post(FeedCategory::RivalUpgrade);
    // The wording for use within a sentence is expected, not the part's bare identifier.
    EXPECT_THAT(feed().GetRecentEntries().back()->content,
                testing::HasSubstr(Localisation::GetText("Part.FrontWing.InSentence")));
}

TEST_F(FeedScreensTest, PostsShowTheLongestNamesThatCanBeTypedInFull) {
    // A name field takes 24 characters: names of several words, and names of one long word each.
    Team& team = Game::PlayerTeam();
    // Each of these names is exactly 24 characters long. Those with spaces or a hyphen can wrap,
    // while the single long words have to fit on a line whole.
    team.GetSeatedDriver(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    team.GetSeatedDriver(1).SetName("Wolkensteinmühlenbergers", "Oberschwarzwaldhausener");
    Required(team.GetStaff(0)).SetName("Bartholomäus Konstantin", "Wolfeschlegelsteinhausen");
    // The posts are added again in each round, so the text is measured in both languages with
    // fresh entries.
    ForEnglishAndGerman([&](Language) {
        feed().AddPersonFeedEntry(team.drivers[0], "Met the new boss today.", false);
        feed().AddPersonFeedEntry(team.drivers[1], "Met the new boss today.", false);
        feed().AddPersonFeedEntry(Share(Required(team.GetStaff(0))), "Met the new boss today.", false);
        game.Open(Screens::kRecentFeed);
        // Text can fail to fit in two ways, by being cut off or by having a word split between
        // lines, so both are checked.
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        game.Open(Screens::kHome);
    });
}

TEST_F(FeedScreensTest, AConfirmedLanguageRelabelsTheScreensAtOnceAndLeavesPostsAsWritten) {
    const std::string posted = Localisation::GetText("Hud.Balance");  // Written as the post went up.
    feed().AddFeedEntry(FeedValueEntry::Kind::Sponsor, 1, posted, false);
    game.Open(Screens::kOptions);
    game.Click("nextLanguageButton");
    // The button picks the next language and Continue confirms it, so the language is read after
    // this.
    game.Continue();
    const Language chosen = Localisation::GetLanguage();
    // If the language had not changed, the checks below would compare English with English.
    ASSERT_NE(chosen, Language::English);
    game.Open(Screens::kHome);
    EXPECT_TRUE(game.Shows(Localisation::GetText("Hud.Balance")));
    // The home screen must have dropped the English label, while the post keeps the English text
    // it was stored with.
    EXPECT_FALSE(game.Shows(posted));
    EXPECT_EQ(feed().GetRecentEntries().back()->content, posted);
    Localisation::SetLanguage(Language::English);
}

}  // namespace
}  // namespace undercut
