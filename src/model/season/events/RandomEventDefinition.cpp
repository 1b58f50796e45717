/*
 * Stages one random event from the choice of its people to its aftermath. IsAvailable or Prepare
 * fills in the sender, then the subject, then the offered part. That order matters because the
 * subject may be the sender, and the tests then read the subject and the part. ApplyEffects
 * changes the cars and the person at once, but when money is involved the follow-up post waits for
 * the finance ledger's callback. The people, the part and the chosen option therefore stay in the
 * object between calls, until PostFollowUp clears them through Reset.
 */
#include "model/season/events/RandomEventDefinition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Service.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameDatabase.h"
#include "model/database/SubjectKind.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/season/standings/CareerHistory.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

const RandomEventEffect* FindEffect(const RandomEventOption& option, RandomEventEffect::Type type) {
    const auto found = std::ranges::find(option.effects, type, &RandomEventEffect::type);
    return found == option.effects.end() ? nullptr : &*found;
}

bool OffersPart(const RandomEventOption& option) {
    return FindEffect(option, RandomEventEffect::Type::OfferPart);
}

bool WonLastYearsTitle(const Driver& driver) {
    // In 2031 this looks up 2030. A driver without a record for that year does not count as
    // champion.
    const CareerSeasonRecord* record = driver.careerHistory->GetRecordForYear(Game::Current().clock->GetYear() - 1);
    return record && record->titles > 0;
}

Person* ChooseSubject(SubjectRole role, Person* sender) {
    switch (role) {
        case SubjectRole::Driver:
        // A driver who sends the event is also its subject, so text and effects concern the same
        // person. Any other sender, or none, fails the cast and leads to a random driver. Staff
        // below work the same way.
        case SubjectRole::AnyDriver: return dynamic_cast<Driver*>(sender) ? sender : PlayerProfile::GetRandomDriver();
        case SubjectRole::FirstSeat: return Game::PlayerTeam().GetDriver(0);
        case SubjectRole::SecondSeat: return Game::PlayerTeam().GetDriver(1);
        case SubjectRole::Staff: return dynamic_cast<StaffMember*>(sender) ? sender : PlayerProfile::GetRandomStaff();
        case SubjectRole::None: break;
    }
    return nullptr;
}

/// A callback that takes the part to the fitting screen; empty without a part.
TweetFeed::Callback OpenPartScreen(std::shared_ptr<CarPart> part) {
    if (!part) return nullptr;
    // The callback holds its own share of the part, which thus outlives the Reset after the post.
    // The view is looked up only when the callback runs.
    return [part = std::move(part)] {
        if (RandomEventView* view = Service<RandomEventView>::Find()) view->OpenPartFitting(part);
    };
}

}  // namespace

RandomEventDefinition::RandomEventDefinition(const std::string& name, SubjectKind sentBy, SubjectRole role,
                                             std::vector<RandomEventRequirement> needs,
                                             std::vector<RandomEventCondition> tests,
                                             std::vector<RandomEventOption> answers)
    : titleKey(fmt::format("Event.{}.Title", name)),
      bodyKey(fmt::format("Event.{}.Body", name)),
      senderKind(sentBy),
      subjectRole(role),
      requirements(std::move(needs)),
      conditions(std::move(tests)),
      options(std::move(answers)) {
    int number = 0;
    // Text numbers start at 1 while ApplyEffects takes an index from 0, so answer 0 of TyreRig
    // reads Event.TyreRig.Option1. Reordering the answers changes which text each one shows.
    for (RandomEventOption& option : options) option.textKey = fmt::format("Event.{}.Option{}", name, ++number);
}

bool RandomEventDefinition::IsAvailable() {
    // Must come first, since the tests below read the subject and the offered part.
    Prepare();
    const bool fits =
        std::ranges::all_of(requirements, [this](RandomEventRequirement each) { return IsEligible(each); }) &&
        std::ranges::all_of(conditions, [this](const RandomEventCondition& each) { return each.Check(subject.get()); });
    // A fitting event keeps its people and part for the screen; a rejected one lets go of them.
    if (!fits) Reset();
    return fits;
}

void RandomEventDefinition::Prepare() {
    ResolveSender();
    ResolveSubject();
    PrepareOfferedPart();
}

void RandomEventDefinition::ResolveSender() {
    // One branch runs and sets one of the three sender fields. It does not touch the other two,
    // which count on an earlier Reset to be null.
    if (senderKind == SubjectKind::FeedAuthor) {
        author = &GameDatabase::Get().feedAuthorTable.GetRandom();
    } else if (EventCondition::IsMediaSourceKind(senderKind)) {
        mediaSource = EventCondition::GetDefaultMediaSource(senderKind);
    } else {
        sender = EventCondition::ResolveSubject(senderKind, FeedCategory::None, true);
    }
}

void RandomEventDefinition::ResolveSubject() {
    Person* chosen = ChooseSubject(subjectRole, sender.get());
    subject = chosen ? Share(*chosen) : nullptr;
}

void RandomEventDefinition::PrepareOfferedPart() {
    offeredPart = nullptr;
    if (std::ranges::none_of(options, OffersPart)) return;

    const Championship& championship = Game::PlayerChampionship();
    std::vector<CarPartType> candidates;
    for (const CarPartType type : kCarPartTypes) {
        const Team* leader = championship.GetBestTeamForPart(type);
        // Leaves out spec parts, parts without a leading team and parts where the player already
        // leads. The null test has to stand before IsPlayerTeam.
        if (!championship.IsSpecPart(type) && leader && !leader->IsPlayerTeam()) candidates.push_back(type);
    }
    // Without a candidate offeredPart stays null, and RivalPartOnOffer then fails.
    if (candidates.empty()) return;

    const CarPartType type = At(candidates, Random::Range(0, Count(candidates)));
    offeredPartTeam = championship.GetBestTeamForPart(type);
    // Entry 0 of the ranking for this type tells which of the leading team's cars to take the part
    // from.
    const CarPart& best =
        offeredPartTeam->GetCar(championship.runner->parts->GetEntry(0, type)->carIndex).GetPart(type);
    // This is a new object, so nothing done to it reaches the rival's car.
    offeredPart = std::make_shared<CarPart>(type, best.level, best.GetCondition());
}

bool RandomEventDefinition::IsEligible(RandomEventRequirement requirement) const {
    // Null both for a missing subject and for a staff member, so the two driver requirements fail
    // in either case.
    const auto* driver = dynamic_cast<const Driver*>(subject.get());
    const Team& team = Game::PlayerTeam();
    switch (requirement) {
        case RandomEventRequirement::ReigningChampion: return driver && WonLastYearsTitle(*driver);
        case RandomEventRequirement::NotRetiring:
            return driver && !driver->IsRetiring() && !driver->traits.HasTrait(TraitId::Retiring);
        case RandomEventRequirement::NoSpecParts: return team.championship->rules.specPartRule == SpecPartRule::None;
        case RandomEventRequirement::ImprovableParts:
            return team.GetCar(0).HasImprovablePart() && team.GetCar(1).HasImprovablePart();
        case RandomEventRequirement::RivalPartOnOffer: return HasPart();
        case RandomEventRequirement::ProjectOfficeBuilt:
            return Game::Current().upgrades->IsCompleted(UpgradeId::ProjectOffice);
        case RandomEventRequirement::None: break;
    }
    return true;
}

void RandomEventDefinition::ApplyEffects(int optionIndex) {
    const RandomEventOption& option = At(options, optionIndex);
    // Kept in the object because PostFollowUp may run later, from the finance callback.
    chosenOption = optionIndex;
    // An answer that does not include the part drops it, which leaves the follow-up post without a
    // callback.
    if (!OffersPart(option)) offeredPart = nullptr;
    for (const RandomEventEffect& effect : option.effects) effect.Apply(subject.get());

    if (const RandomEventEffect* payment = FindEffect(option, RandomEventEffect::Type::Money)) {
        ConfirmPayment(payment->amount);
    } else {
        PostFollowUp();
    }
}

void RandomEventDefinition::ConfirmPayment(float millions) {
    // The sign only selects the type of transaction: -0.25 becomes an expense of 250,000 and 0.5
    // an income of 500,000.
    Transaction transaction{std::abs(Math::RoundToInt(millions * 1'000'000)), FinanceCategory::Events,
                            millions > 0 ? TransactionType::Income : TransactionType::Expense,
                            Localisation::GetText("Finance.EventOutcome")};
    Game::Current().finance->ConfirmTransaction([event = Ref<RandomEventDefinition>(this)] { event->PostFollowUp(); },
                                                nullptr, std::move(transaction), {.skipLimit = true, .noCancel = true});
}

void RandomEventDefinition::PostFollowUp() {
    // The shared text argument must be set before the post is made and is cleared right after it.
    // An event about nobody falls back on its sender.
    TextArgs::subject = subject ? subject : sender;
    Game::Current().tweetFeed->PostTweet(At(options, chosenOption).followUpCategory, sender, author, mediaSource,
                                         OpenPartScreen(offeredPart), false, {});
    TextArgs::subject = nullptr;
    // Has to follow the post, which still reads the chosen option, the senders and the part.
    Reset();
    if (RandomEventView* view = Service<RandomEventView>::Find()) view->RefreshHub();
}

void RandomEventDefinition::Reset() {
    chosenOption = -1;
    subject = sender = nullptr;
    author = nullptr;
    mediaSource = nullptr;
    offeredPart = nullptr;
}

}  // namespace undercut
