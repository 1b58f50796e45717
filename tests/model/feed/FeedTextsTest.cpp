/*
 * Formats the wordings of the social feed and of random events and checks that they read properly:
 * no token left over, no gap where a name should be, and words that agree with a person's gender.
 * The fixture first fills the global TextArgs for a wording's category, then the text is resolved
 * from them, so arguments must be set anew before each text. Tests that switch the language put
 * English back, and those that speak of results play a weekend first. The last test runs both
 * kinds of session and checks which wordings their conditions let through.
 */
#include <regex>

#include "base/Lists.h"
#include "model/feed/TweetDatabase.h"
#include "model/feed/TweetFeed.h"
#include "model/feed/TweetWordings.h"
#include "model/people/PersonPool.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventDefinition.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/events/RandomEventTable.h"
#include "model/text/TextArgs.h"
#include "support/model/CareerTest.h"
#include "support/model/HeadlessWeekend.h"
#include "support/text/GenderedWords.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

// Fixture for tests that resolve wordings outside the normal posting flow. It stands in for the
// code that posts, so its argument rules decide whether a wording uses something its category does
// not supply.
class FeedTextsTest : public CareerTest {
protected:
    /// Sets the arguments that the category's poster sets, and no others.
    void SetArgumentsFor(FeedCategory category) {
        using enum FeedCategory;
        // Clears what the previous row set. Without this, a wording that needs a missing argument
        // could still resolve with a leftover one and pass.
        TextArgs::ClearObjects();
        TextArgs::partType = CarPartType::None;
        switch (category) {
            // A rival's upgrade names both the team and the part, so it falls through to the case
            // that sets the part type. The three categories after it set the part alone.
            case RivalUpgrade: TextArgs::team = championship().GetTeam(0); [[fallthrough]];
            case DesignStarted:
            case DesignFinished:
            case PartsSwapped: TextArgs::partType = CarPartType::Gearbox; break;
            case RumourJoining:
            case RumourLeaving:
                // A rumour speaks of a driver and of the other team involved, so both are set.
                TextArgs::team = championship().GetTeam(0);
                TextArgs::subject = team().GetDriver(0);
                break;
            case SponsorSigned:
            case SponsorEnded: TextArgs::sponsor = sponsor; break;
            case StaffHired:
            case StaffDismissed:
            case StaffContractEnding:
            case StaffContractEnded:
            case MoonlighterSacked:
            case MoonlighterFined:
            case MoonlighterApologised: TextArgs::subject = team().GetStaff(0); break;
            default:
                // Any category not handled above is taken to be about the first driver, unless it
                // is listed in kWithoutSubject. A new category that has no subject must be added
                // there, or its wordings would be tested with a driver that the real poster never
                // sets.
                if (!Contains(kWithoutSubject, category)) TextArgs::subject = team().GetDriver(0);
        }
    }

    // Resolves one wording as a post and checks the result. The second driver is the sender if the
    // sender kind fits him or her; otherwise the sender is null. Since the subject is the first
    // driver, a wording that mixes up the two people does not go unnoticed as one and the same
    // person.
    void ExpectResolves(const TweetWording& row) {
        SetArgumentsFor(row.category);
        const bool fromDriver = EventCondition::SubjectMatches(team().GetDriver(1), row.senderKind);
        const TextTemplate wording{std::string(row.textKey), row.senderKind};
        ExpectClean(row.textKey, TweetFeed::FormatTweetText(wording, fromDriver ? team().GetDriver(1) : nullptr, {}));
    }

    // Fails on an empty text and on any opening brace or bracket, which marks a token that was not
    // replaced. The second check looks for a space at the very start, two spaces in a row, or a
    // space before a full stop or comma: "fitted a new ." fails, "fitted a new gearbox." passes.
    static void ExpectClean(std::string_view key, const std::string& text) {
        EXPECT_FALSE(text.empty() || text.find_first_of("{[") != std::string::npos) << key << ": " << text;
        // A part token without a part shows nothing, which leaves one of these gaps.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("^ | [ .,]"))) << key;
    }

    // Categories whose wordings must resolve with no subject at all. A category belongs here when
    // its poster sets none; listing one that does have a subject makes its wordings fail for lack
    // of a name.
    static constexpr FeedCategory kWithoutSubject[] = {
        FeedCategory::CareerStarted,        FeedCategory::WeekendPreview,    FeedCategory::SessionReview,
        FeedCategory::FanChatter,           FeedCategory::SeasonEnded,       FeedCategory::TeamPromoted,
        FeedCategory::MidSeasonReached,     FeedCategory::InvestmentRaised,  FeedCategory::OffSeasonOpened,
        FeedCategory::TransferWindowOpened, FeedCategory::NewCarRevealed,    FeedCategory::Preseason,
        FeedCategory::PartLevelsRebased,    FeedCategory::UpgradeStarted,    FeedCategory::UpgradeCompleted,
        FeedCategory::ProspectsScouted,     FeedCategory::NoProspectSigned,  FeedCategory::DebtFirstWarning,
        FeedCategory::DebtFurtherWarning,   FeedCategory::DebtCountdownOver, FeedCategory::DebtCleared,
        FeedCategory::DesignedPartFitted,   FeedCategory::BoughtPartFitted,
    };
    // A member and not a local of SetArgumentsFor, so it is still alive when the text is formatted
    // after that call has returned.
    Sponsor sponsor{0};
};

TEST_F(FeedTextsTest, EveryPostResolvesWithWhatItsPosterSets) {
    // The weekend is played before the session is pointed at the championship, because the
    // previous event and the results that the wordings quote come from it.
    Career::PlayWeekend();
    game().raceSession->SetChampionship(championship());
    game().raceSession->weekend = championship().GetPreviousEvent();
    for (const TweetWording& row : GetTweetWordings()) ExpectResolves(row);
}

TEST_F(FeedTextsTest, ThePreviewsOfTheFirstWeekendNeedNoResults) {
    // No weekend is played here, so any preview left in by the filter has to resolve without a
    // previous event or a result.
    game().raceSession->SetChampionship(championship());
    for (const TweetWording& row : GetTweetWordings()) {
        // Previews bound to the race or to a later round may quote results and are left out.
        const bool later =
            Contains(row.conditions, TweetCondition::Race) || Contains(row.conditions, TweetCondition::NotOpener);
        if (row.category == FeedCategory::WeekendPreview && !later) ExpectResolves(row);
    }
}

TEST_F(FeedTextsTest, BothSessionsHaveAReviewThatAlwaysHolds) {
    for (const TweetCondition session : {TweetCondition::Qualifying, TweetCondition::Race}) {
        EXPECT_TRUE(std::ranges::any_of(GetTweetWordings(), [&](const TweetWording& row) {
            // The conditions must equal the list that holds the session alone. A wording with one
            // more condition could fail to apply, so it does not count as the review that is there
            // whatever the result; the sender must also be a feed author, who does not depend on
            // the player's team.
            return row.category == FeedCategory::SessionReview && row.senderKind == SubjectKind::FeedAuthor &&
                   row.conditions == decltype(row.conditions){session};
        }));
    }
}

// The team calls the player "boss", a word with a gender in these languages, and a woman may run the team.
TEST_F(FeedTextsTest, TheBossIsCalledAManOrAWomanAsThePlayerIs) {
    // Each row pairs the form for a man with the form for a woman. A language may appear more than
    // once when it has several words for the boss.
    const struct {
        Language language;
        std::string_view man, woman;
    } words[] = {
        {Language::French, "patron", "patronne"},
        {Language::German, "Chef", "Chefin"},
        {Language::Spanish, "jefe", "jefa"},
        {Language::Spanish, "director", "directora"},
        {Language::Portuguese, "do chefe", "da chefe"},
    };
    for (const TweetWording& row : GetTweetWordings()) {
        // A fan's own boss is somebody else.
        const std::string english = Localisation::GetRawText(row.textKey);
        // Rows are chosen by their English text, matched on whole words, since the other languages
        // are checked against it. This needs English to be the current language whenever the outer
        // loop comes round.
        if (!std::regex_search(english, std::regex(R"(\bboss\b|\bprincipal\b)")) ||
            english.find("my boss") != std::string::npos)
            continue;
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            game().player->gender = gender;
            for (const auto& [language, man, woman] : words) {
                Localisation::SetLanguage(language);
                SetArgumentsFor(row.category);
                const std::string text = Localisation::GetText(row.textKey);
                // The form of the other gender is the wrong one: for a woman, "patron" must not
                // appear.
                const std::string wrong(gender == Gender::Female ? man : woman);
                // The word boundaries matter because the male form is often the start of the
                // female one. Without them "Chef" would be found in "Chefin" and a correct text
                // would fail.
                EXPECT_FALSE(std::regex_search(text, std::regex("\\b" + wrong + "\\b")))
                    << row.textKey << " in " << GetLanguageName(language) << ": " << text;
            }
            // Back to English before the next row, whose raw text is matched against English
            // words.
            Localisation::SetLanguage(Language::English);
        }
    }
}

// A post agrees with whoever it speaks of: a fan, an engineer or a driver who writes of themselves, or the driver or
// engineer it is about, told by them or by others.
TEST_F(FeedTextsTest, WhatAPostSaysOfSomeoneAgreesWithTheirGender) {
    using enum Language;
    // Tells whose gender the words follow: that of the person who writes the post or that of the
    // person it is about.
    enum class Who { Sender, Subject };
    // Each case gives a wording, a language and the words expected for a man and for a woman. Some
    // cases give the same words twice, such as "ar de piloto"; there the phrase must stay as it is
    // for both genders.
    const struct {
        Who who;
        GenderedText text;
    } cases[] = {
        {Who::Sender, {"Feed.CareerStarted.3", French, "déçu,", "déçue,"}},
        {Who::Sender, {"Feed.CareerStarted.3", Italian, "deluso", "delusa"}},
        {Who::Sender, {"Feed.StaffDismissed.2", French, "redessiné ", "redessinée "}},
        {Who::Sender, {"Feed.StaffContractEnded.2", French, "prolongé,", "prolongée,"}},
        {Who::Sender, {"Feed.SessionReview.78", French, "caché ", "cachée "}},
        {Who::Sender, {"Feed.FanChatter.21", French, "sponsorisé.", "sponsorisée."}},
        {Who::Sender, {"Feed.FanChatter.42", French, "montré.", "montrée."}},
        {Who::Sender, {"Feed.RookieLost.2", Italian, "il nuovo arrivato", "la nuova arrivata"}},
        {Who::Sender, {"Feed.RivalUpgrade.7", Russian, "изучал ", "изучала "}},
        {Who::Sender, {"Feed.FanChatter.40", Russian, "Взял ", "Взяла "}},
        {Who::Subject, {"Feed.ProspectImproved.20", Italian, "Stai lontano", "Stai lontana"}},
        {Who::Subject, {"Feed.ProspectSlumped.5", French, "Toujours bon,", "Toujours bonne,"}},
        {Who::Subject, {"Feed.BackmarkerGained.3", Italian, "reso famoso", "reso famosa"}},
        {Who::Subject, {"Feed.BackmarkerGained.3", Spanish, "hecho famoso", "hecho famosa"}},
        {Who::Subject, {"Feed.WantsTeammateGained.1", French, "affûté ", "affûtée "}},
        {Who::Subject, {"Feed.MediaDarlingGained.1", French, "«\u00a0content\u00a0»", "«\u00a0contente\u00a0»"}},
        {Who::Subject, {"Feed.MediaDarlingGained.1", Italian, "\"soddisfatto\"", "\"soddisfatta\""}},
        {Who::Subject, {"Feed.MediaDarlingGained.1", Spanish, "\"satisfecho\"", "\"satisfecha\""}},
        {Who::Subject, {"Feed.RattledLost.3", Portuguese, "ar de piloto", "ar de piloto"}},
        {Who::Subject, {"Feed.RattledLost.3", Russian, "настоящий гонщик", "настоящая гонщица"}},
        {Who::Subject, {"Feed.WantsTeammateLost.5", Spanish, "cuánto vale", "cuánto vale"}},
        {Who::Subject, {"Feed.ChampionLost.2", French, "«\u00a0champion\u00a0»", "«\u00a0championne\u00a0»"}},
        {Who::Subject, {"Feed.ChampionLost.2", Italian, "\"campione\"", "\"campionessa\""}},
        {Who::Subject, {"Feed.ChampionLost.2", Spanish, "\"campeón\"", "\"campeona\""}},
        {Who::Subject, {"Feed.ChampionLost.5", Italian, "il numero uno", "la numero uno"}},
        {Who::Subject, {"Feed.RookieLost.2", French, "le petit nouveau", "la petite nouvelle"}},
        {Who::Subject, {"Feed.RookieLost.2", German, "den Neuen", "die Neue"}},
        {Who::Subject, {"Feed.RookieLost.2", Spanish, "el novato", "la novata"}},
        {Who::Subject, {"Feed.StaffHired.5", Italian, "reparto tecnico", "reparto tecnico"}},
        {Who::Subject, {"Feed.MoonlighterFined.1", French, "ne s'en sépare pas", "ne s'en sépare pas"}},
        {Who::Subject, {"Feed.MoonlighterFined.1", Italian, "non se ne separa", "non se ne separa"}},
    };
    Career::PlayWeekend();
    game().raceSession->SetChampionship(championship());
    game().raceSession->weekend = championship().GetPreviousEvent();
    for (const auto& [who, text] : cases) {
        // The row is found by its text key, because the category is needed to set the arguments
        // and the sender kind to choose a sender.
        const auto row = std::ranges::find(GetTweetWordings(), text.key, &TweetWording::textKey);
        ASSERT_NE(row, GetTweetWordings().end()) << text.key;
        std::shared_ptr<Person> sender;
        if (who == Who::Sender) {
            // Fans come from the person pool and staff from the team; any other sender kind is
            // played by the first driver. For a case about the subject, sender stays null.
            sender = row->senderKind == SubjectKind::Fan     ? game().personPool->Take()
                     : row->senderKind == SubjectKind::Staff ? Share<Person>(*team().GetStaff(0))
                                                             : Share<Person>(*team().GetDriver(0));
        }
        ExpectWordsForEachGender(text, [&](Gender gender) {
            // Arguments come first: this call clears the subject and sets it again, and the next
            // statement may change the gender of that very subject.
            SetArgumentsFor(row->category);
            // Without a sender of its own, the post is told by the person it is about.
            (sender ? sender.get() : TextArgs::subject.Get())->gender = gender;
            return TweetFeed::FormatTweetText(TextTemplate{row->textKey, row->senderKind}, sender.get(), nullptr);
        });
        // Hands the sender back once the words for both genders have been read, so that a fan
        // taken from the pool is not kept from one case to the next.
        if (sender) game().personPool->Return(sender);
    }
}

// A post names a part within its sentence, where only German writes the name as the screens' headings do; so no
// post may begin a sentence with it.
TEST_F(FeedTextsTest, APostNamesAPartAsWithinASentence) {
    using enum FeedCategory;
    for (const TweetWording& row : GetTweetWordings()) {
        // Only these four categories set a part type in SetArgumentsFor, so only their wordings
        // can name a part.
        if (!Contains(std::array{RivalUpgrade, DesignStarted, DesignFinished, PartsSwapped}, row.category)) continue;
        for (const Language language : kSupportedLanguages) {
            Localisation::SetLanguage(language);
            SetArgumentsFor(row.category);
            // Builds the name as a screen heading would show it, in the current language and in
            // bold. It has to follow both the language switch and the arguments, since it depends
            // on each.
            const std::string heading = "<b>" + Localisation::GetEnumText(TextArgs::partType) + "</b>";
            const std::string text = Localisation::GetText(row.textKey);
            const std::string where = std::string(row.textKey) + " in " + std::string(GetLanguageName(language));
            // German is exempt because its name within a sentence may be the same as the heading.
            if (language != Language::German) {
                EXPECT_THAT(text, testing::Not(testing::HasSubstr(heading))) << where;
            }
            // Looks for a bold name at the very start or right after a full stop, exclamation or
            // question mark and a space. "Done. <b>" fails, while "The new <b>" passes.
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex("(^|[.!?] )<b>"))) << where << ": " << text;
        }
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(FeedTextsTest, EveryRandomEventResolvesAndHasItsFollowUps) {
    const RandomEventTable& table = game().randomEvents->GetTable();
    for (int index = 0; index < table.GetCount(); ++index) {
        RandomEventDefinition* event = &table.GetDefinition(index);
        // The event is prepared and made the current one before any of its texts is read, so that
        // they resolve against this event and not the one before it.
        event->Prepare();
        game().randomEvents->currentEvent = event;
        for (const std::string& key : {event->titleKey, event->bodyKey}) ExpectClean(key, Localisation::GetText(key));
        for (const RandomEventOption& option : event->options) {
            ExpectClean(option.textKey, Localisation::GetText(option.textKey));
            // Each option must lead to a category with at least one wording, or choosing it would
            // have no follow-up post to show.
            EXPECT_FALSE(TweetDatabase::Get().GetTemplates(option.followUpCategory).empty()) << option.textKey;
        }
    }
}

// Most news reads right before or after either session, but a pole is never told after a race, nor a win after
// qualifying, and the grid before the race is not known before qualifying.
TEST(SessionNewsTest, APositionIsToldOnlyForTheSessionItWasWrittenFor) {
    // A wording, the place it speaks of, and the one session in which it may be told.
    struct Case {
        FeedCategory category;
        std::string_view key;
        int place;  // Of the player's better car.
        SessionType session;
    };
    using enum SessionType;
    constexpr Case kCases[] = {
        {FeedCategory::SessionReview, "Feed.SessionReview.25", 1, Timed},    // Pole.
        {FeedCategory::SessionReview, "Feed.SessionReview.29", 2, Timed},    // Front row.
        {FeedCategory::SessionReview, "Feed.SessionReview.31", 3, Timed},    // Qualifies third.
        {FeedCategory::SessionReview, "Feed.SessionReview.57", 1, Race},     // Wins.
        {FeedCategory::SessionReview, "Feed.SessionReview.68", 2, Race},     // One step from the top of the podium.
        {FeedCategory::SessionReview, "Feed.SessionReview.70", 3, Race},     // Last place on the podium.
        {FeedCategory::WeekendPreview, "Feed.WeekendPreview.148", 1, Race},  // Starts from pole.
    };
    for (const SessionType session : {Timed, Race}) {
        // A new weekend for each pass, so the race is not started on top of the timed session.
        HeadlessWeekend weekend;
        session == Race ? weekend.StartRace() : weekend.StartTimedSession();
        // Stops the test if the wrong session is running, since the comparisons below would then
        // mean nothing.
        ASSERT_EQ(RaceSession::Current().GetCurrentSessionType(), session);
        for (const Case& test : kCases) {
            // The first car takes the tested place and the second goes to the back, at a position
            // equal to the number of cars. The first is thus the player's better car, and the
            // second cannot meet a condition in its stead.
            Game::Current().raceCars->GetPlayerCar(0)->SetPosition(test.place);
            Game::Current().raceCars->GetPlayerCar(1)->SetPosition(Count(RaceSession::Current().cars));
            const auto wordings = TweetDatabase::Get().GetTemplates(test.category);
            const auto wording = std::ranges::find(wordings, test.key, &TextTemplate::textKey);
            ASSERT_NE(wording, wordings.end()) << test.key;
            const auto sender = TweetDatabase::ResolveSender(test.category, *wording, nullptr);
            // Checks both directions: the conditions must hold in the case's own session and fail
            // in the other, with the same position. The pole wording, for place 1, must pass in
            // the timed session and be turned down in the race.
            EXPECT_EQ(TweetDatabase::CheckConditions(*wording, sender), test.session == session)
                << test.key << " in session " << ToInt(session);
        }
    }
}

}  // namespace
}  // namespace undercut
