/*
 * Holds the catalogue of random events and hands them out by position. The constructor builds each
 * definition from its sender, its subject, the requirements and conditions that must all hold, and
 * the answers with their effects. Many conditions are matched to the effects below them, so that
 * an answer has room to take effect; whoever changes an amount should check the threshold too.
 * RandomEventManager saves the positions of used events, so inserting, removing or reordering
 * entries makes an existing save point at different ones, while adding at the end does not.
 */
#include "model/season/events/RandomEventTable.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "model/car/CarPartType.h"
#include "model/database/SubjectKind.h"
#include "model/feed/FeedCategory.h"
#include "model/people/traits/TraitId.h"

namespace undercut {
namespace {

// HasTrait yields 1 for a driver who has the trait, and the comparison is made with that 1 while
// the threshold carries the id. NotEqual therefore passes just for drivers without it. Events use
// this to avoid giving a trait the driver already has.
RandomEventCondition Lacks(TraitId trait) {
    return {RandomEventCondition::Type::HasTrait, ConditionOperator::NotEqual, static_cast<float>(trait)};
}

// The id is stored in the float amount, and ApplyToDriver rounds it back to a TraitId.
RandomEventEffect Gain(TraitId trait) {
    return {RandomEventEffect::Type::GainTrait, static_cast<float>(trait)};
}

// The stat's value is used as a position in kChassisStats, so the enum and that list have to
// agree. Each of the two cars receives a point on a random part.
RandomEventEffect Design(ChassisStat stat) {
    return {RandomEventEffect::Type::DesignPoint, static_cast<float>(stat)};
}

}  // namespace

RandomEventTable::RandomEventTable() {
    using From = SubjectKind;
    using About = SubjectRole;
    using Needs = RandomEventRequirement;
    using If = RandomEventCondition::Type;
    using Do = RandomEventEffect::Type;
    using enum ConditionOperator;
    using enum FeedCategory;

    // The lists are taken by value and moved on into the definition, which keeps them for the
    // whole life of the table.
    const auto add = [this](const char* name, From sender, About subject, std::vector<Needs> requirements,
                            std::vector<RandomEventCondition> conditions, std::vector<RandomEventOption> options) {
        // Each definition has its own allocation, so references to it stay valid while the vector
        // grows.
        definitions.push_back(std::make_unique<RandomEventDefinition>(name, sender, subject, std::move(requirements),
                                                                      std::move(conditions), std::move(options)));
    };

    // Each answer, on a line of its own, is the post that follows it and then its effects.
    // clang-format off
    add("WeepingFuelLines", From::Staff, About::None, {}, {{If::FuelRating, AtLeast, 10}},
        {{StaffPlanApproved, {{Do::Money, -0.25f}}},
         {StaffPlanRefused, {{Do::FuelRating, -5}}}});
    // NoSpecParts is needed because the refusal wears the engine directly, and ApplyToCar makes no
    // spec check for a single part.
    add("HairlineCrack", From::Staff, About::None, {Needs::NoSpecParts}, {},
        {{StaffPlanApproved, {{Do::Money, -0.5f}}},
         {StaffPlanRefused, {{Do::EngineCondition, -10}}}});
    // A rating of at most 90 percent leaves room for the 10 that the rig adds. The refusal has no
    // effects, so only its post follows.
    add("TyreRig", From::Staff, About::None, {}, {{If::TyreRating, AtMost, 90}},
        {{StaffPlanApproved, {{Do::Money, -2.5f}, {Do::TyreRating, 10}}},
         {StaffPlanRefused}});
    // Each answer gives a trait, so the driver must lack both. The balance test passes at exactly
    // zero.
    add("FamilyWedding", From::Driver, About::Driver, {},
        {{If::Balance, AtLeast, 0}, Lacks(TraitId::Confident), Lacks(TraitId::Rattled)},
        {{DriverPleased, {Gain(TraitId::Confident), {Do::Money, -0.25f}}},
         {DriverDisappointed, {Gain(TraitId::Rattled)}}});
    add("MindCoach", From::Driver, About::Driver, {}, {Lacks(TraitId::Confident)},
        {{DriverPleased, {Gain(TraitId::Confident), {Do::Money, -0.5f}}},
         {DriverDisappointed}});
    // The sender is a broadcaster, so the subject is a random staff member. An engineering value
    // of at least 5 leaves 3 or more after the fine takes 2. LeaveTeam does not read its amount,
    // hence the 0.
    add("Moonlighting", From::Broadcaster, About::Staff, {},
        {{If::StaffEngineering, AtLeast, 5}, {If::StaffLeadership, AtLeast, 0}},
        {{MoonlighterSacked, {{Do::LeaveTeam, 0}}},
         {MoonlighterFined, {{Do::Money, 0.5f}, {Do::StaffEngineering, -2}}},
         {MoonlighterApologised, {{Do::StaffLeadership, -2}}}});
    add("Documentary", From::Broadcaster, About::Driver, {}, {{If::Marketability, AtMost, 2}},
        {{DocumentaryFunded, {{Do::Marketability, 1}, {Do::Money, -1}}},
         {DocumentaryRefused}});
    // Two tests of the same type form a window. At 1 or 2, marketability can fall to 0 or rise to
    // 3, so both the first and the last answer have room.
    add("OpenMicrophone", From::Broadcaster, About::AnyDriver, {},
        {{If::Marketability, AtLeast, 1}, {If::Marketability, AtMost, 2}, Lacks(TraitId::Rattled)},
        {{InsultIgnored, {{Do::Marketability, -1}}},
         {InsultFinePaid, {{Do::Money, -0.1f}}},
         {InsultRepeated, {{Do::Marketability, 1}, Gain(TraitId::Rattled)}}});
    add("MidnightLaunch", From::FeedAuthor, About::AnyDriver, {}, {Lacks(TraitId::Rattled)},
        {{NightclubOpened, {{Do::Money, 0.25f}, Gain(TraitId::Rattled)}},
         {NightclubDeclined}});
    add("ChatShow", From::GoverningBody, About::AnyDriver, {}, {Lacks(TraitId::MediaDarling), Lacks(TraitId::Confident)},
        {{ChatShowAttended, {{Do::Money, 0.5f}, Gain(TraitId::MediaDarling)}},
         {ChatShowSkipped, {Gain(TraitId::Confident)}}});
    // Empty lists always pass, so this event fits whatever the state of the game, as BrakeDucts
    // and TrainingInjury do. PickEvent needs at least one such event, as its search would
    // otherwise never end.
    add("SimulatorCamp", From::Driver, About::Driver, {}, {},
        {{SimulatorCamp, {{Do::Money, -1}, {Do::DevelopmentPoints, 1}}},
         {DriverDisappointed}});
    // The threshold covers the larger loss: 10 percent less 10 leaves 0.
    add("CheapFuel", From::Staff, About::None, {}, {{If::FuelRating, AtLeast, 10}},
        {{GoodFuelKept, {{Do::Money, -0.25f}}},
         {DiscountFuelTaken, {{Do::Money, 3.5f}, {Do::FuelRating, -10}}}});
    add("CharityPledge", From::Driver, About::Driver, {}, {{If::Marketability, AtLeast, 1}},
        {{PledgeHonoured, {{Do::Money, -0.75f}}},
         {PledgeWithdrawn, {{Do::Marketability, -1}}}});
    // Leadership of at most 3 becomes at most 5 after the course.
    add("ManagementCourse", From::Staff, About::Staff, {}, {{If::StaffLeadership, AtMost, 3}},
        {{StaffPleased, {{Do::Money, -0.15f}, {Do::StaffLeadership, 2}}},
         {StaffDisappointed}});
    // Either rating may go up or down by 10, so both must lie between 10 and 90 and end between 0
    // and 100.
    add("BallastQuestion", From::Staff, About::None, {},
        {{If::FuelRating, AtLeast, 10}, {If::FuelRating, AtMost, 90}, {If::TyreRating, AtLeast, 10}, {If::TyreRating, AtMost, 90}},
        {{StaffAcknowledged, {{Do::FuelRating, 10}, {Do::TyreRating, -10}}},
         {StaffAcknowledged, {{Do::TyreRating, 10}, {Do::FuelRating, -10}}},
         {StaffAcknowledged}});
    // As the subject is a staff member, LeaveTeam dismisses them, and the 1.5 million is booked
    // afterwards as income.
    add("Headhunted", From::Staff, About::Staff, {}, {{If::StaffEngineering, AtLeast, 8}},
        {{StaffPoached, {{Do::LeaveTeam, 0}, {Do::Money, 1.5f}}},
         {StaffStayed}});
    // Every answer has a test of its own: room for marketability, an attribute below its potential
    // for the development point, and no Confident trait yet.
    add("ViewersChoice", From::Broadcaster, About::Driver, {},
        {{If::Marketability, AtMost, 2}, {If::AttributeRoom, AtLeast, 1}, Lacks(TraitId::Confident)},
        {{DriverLookedAfter, {Gain(TraitId::Confident)}},
         {DriverFeatured, {{Do::Marketability, 1}}},
         {DriverCoachedForADay, {{Do::DevelopmentPoints, 1}}}});
    add("EngineeringSummit", From::Staff, About::Staff, {}, {{If::StaffEngineering, AtMost, 18}},
        {{StaffPleased, {{Do::Money, -0.5f}, {Do::StaffEngineering, 2}}},
         {StaffDisappointed}});
    // The three answers give three different traits, and the driver must lack all of them. The
    // requirements read the same driver, who must have won last year's title and not be retiring.
    add("ChampionsDemands", From::Driver, About::Driver, {Needs::ReigningChampion, Needs::NotRetiring},
        {Lacks(TraitId::Confident), Lacks(TraitId::WantsRaise), Lacks(TraitId::Retiring)},
        {{DriverPleased, {{Do::Money, -3}, Gain(TraitId::Confident)}},
         {DriverPleased, {{Do::Money, -1}, Gain(TraitId::WantsRaise)}},
         {DriverDisappointed, {Gain(TraitId::Retiring)}}});
    add("ChampionsWeek", From::Driver, About::Driver, {Needs::ReigningChampion, Needs::NotRetiring},
        {{If::Marketability, AtMost, 2}, {If::AttributeRoom, AtLeast, 1}, Lacks(TraitId::Confident)},
        {{DriverPleased, {{Do::DevelopmentPoints, 1}}},
         {DriverPleased, {{Do::Marketability, 1}}},
         {DriverPleased, {Gain(TraitId::Confident)}}});
    // The limits of 18 and 4 match the gains of 2 and 1, so the results stay within 20 and 5.
    add("SecondmentChoice", From::Staff, About::Staff, {},
        {{If::StaffEngineering, AtMost, 18}, {If::StaffLeadership, AtMost, 4}},
        {{StaffPleased, {{Do::StaffLeadership, 1}}},
         {StaffPleased, {{Do::StaffEngineering, 2}}}});
    // Engineering must be at least 8 because the switch costs 8, and leadership at most 3 because
    // it gains 2.
    add("OffTheTools", From::Staff, About::Staff, {},
        {{If::StaffEngineering, AtLeast, 8}, {If::StaffLeadership, AtMost, 3}},
        {{StaffPleased, {{Do::StaffLeadership, 2}, {Do::StaffEngineering, -8}}},
         {StaffDisappointed}});
    // A fuel rating of 85 gains 15 and reaches 100; an engineering value of 10 gains 10 and
    // reaches 20.
    add("LostNotebooks", From::Staff, About::Staff, {},
        {{If::FuelRating, AtMost, 85}, {If::StaffEngineering, AtMost, 10}},
        {{StaffPleased, {{Do::FuelRating, 15}}},
         {StaffPleased, {{Do::StaffEngineering, 10}}}});
    // The headroom test matches the 3 potential points, so RaisePotentials finds a place for each
    // of them.
    add("TwoCoaches", From::Driver, About::Driver, {},
        {{If::PotentialHeadroom, AtLeast, 3}, {If::AttributeRoom, AtLeast, 1}},
        {{NewCoach, {{Do::DevelopmentPoints, 1}}},
         {NewCoach, {{Do::PotentialPoints, 3}}}});
    // The condition test must hold for both cars, because both lose 20; the worse one may end at
    // 0. NoSpecParts guards the direct change to the engine level.
    add("ForbiddenMap", From::Staff, About::Staff, {Needs::NoSpecParts}, {{If::CarCondition, AtLeast, 20}},
        {{StaffAcknowledged, {{Do::EngineLevel, 150}, {Do::CarCondition, -20}}},
         {StaffAcknowledged}});
    add("CatFoodAdvert", From::Driver, About::Driver, {}, {{If::Marketability, AtLeast, 1}},
        {{DriverPleased, {{Do::Marketability, -1}, {Do::Money, 3}}},
         {DriverDisappointed}});
    add("GraduateProject", From::Staff, About::Staff, {},
        {{If::StaffLeadership, AtMost, 4}, {If::FuelRating, AtMost, 85}},
        {{StaffAcknowledged, {{Do::StaffLeadership, 1}}},
         {StaffAcknowledged, {{Do::Money, -1}, {Do::FuelRating, 15}}}});
    // Each of the three answers has its own limit: 90 + 10, 12 + 8 and 3 + 2.
    add("QuietFortnight", From::Staff, About::Staff, {},
        {{If::TyreRating, AtMost, 90}, {If::StaffEngineering, AtMost, 12}, {If::StaffLeadership, AtMost, 3}},
        {{StaffAcknowledged, {{Do::TyreRating, 10}}},
         {StaffAcknowledged, {{Do::StaffEngineering, 8}}},
         {StaffAcknowledged, {{Do::StaffLeadership, 2}}}});
    // A staff member writes, but the trait goes to a driver: ChooseSubject draws one at random
    // when the sender is not a driver.
    add("BrokenSeat", From::Staff, About::Driver, {}, {Lacks(TraitId::Rattled)},
        {{StaffPleased, {Gain(TraitId::Rattled)}},
         {StaffPleased, {{Do::Money, -0.75f}}}});
    add("FilmRole", From::GoverningBody, About::Driver, {Needs::ReigningChampion, Needs::NotRetiring},
        {{If::Marketability, AtMost, 1}, Lacks(TraitId::Confident)},
        {{FilmRoleTaken, {{Do::Marketability, 3}, {Do::AllAttributes, -2}}},
         {FilmRoleRefused, {Gain(TraitId::Confident)}}});
    // Two development points need at least two points of room between attributes and potentials.
    add("TestingOldParts", From::Driver, About::Driver, {},
        {{If::AttributeRoom, AtLeast, 2}, Lacks(TraitId::WantsUpgrade)},
        {{DriverPleased, {Gain(TraitId::WantsUpgrade), {Do::DevelopmentPoints, 2}}},
         {DriverDisappointed}});
    add("ConsultingWork", From::Staff, About::Staff, {}, {{If::StaffEngineering, AtLeast, 5}},
        {{StaffAcknowledged, {{Do::Money, 1.5f}, {Do::StaffEngineering, -5}}},
         {StaffAcknowledged}});
    add("EngineRebuild", From::Staff, About::Staff, {Needs::NoSpecParts}, {},
        {{StaffPlanApproved, {{Do::Money, -0.5f}, {Do::EngineCondition, 30}}},
         {StaffPlanRefused}});
    add("LegendsAdvice", From::Broadcaster, About::Driver, {}, {{If::AttributeRoom, AtLeast, 1}},
        {{DriverMentored, {{Do::DevelopmentPoints, 1}}},
         {DriverMentored, {{Do::Growth, 20}}}});
    // Both cars must be at 70 or below, so the 30 points fit on each.
    add("FullOverhaul", From::Staff, About::Staff, {}, {{If::CarCondition, AtMost, 70}},
        {{StaffPleased, {{Do::Money, -2.5f}, {Do::CarCondition, 30}}},
         {StaffDisappointed}});
    // AllPartLevels skips spec parts by itself; the requirement keeps the event to series that
    // have none. A car at 50 still has 30 left afterwards.
    add("CrashDiet", From::Staff, About::Staff, {Needs::NoSpecParts}, {{If::CarCondition, AtLeast, 50}},
        {{StaffAcknowledged, {{Do::AllPartLevels, 100}, {Do::CarCondition, -20}}},
         {StaffAcknowledged}});
    add("BrakeDucts", From::Staff, About::Staff, {}, {},
        {{StaffPlanApproved, {{Do::BrakesLevel, 25}, {Do::Money, -0.25f}}},
         {StaffPlanRefused}});
    // Fits only when PrepareOfferedPart found a rival's part. Winning keeps the part, so once the
    // payment is confirmed the follow-up post carries a callback to the fitting screen; skipping
    // drops it. OfferPart does not read its amount.
    add("AuctionLot", From::Broadcaster, About::Staff, {Needs::RivalPartOnOffer}, {},
        {{AuctionWon, {{Do::Money, -1.5f}, {Do::OfferPart, 0}}},
         {AuctionSkipped}});
    add("TrainingInjury", From::Broadcaster, About::Driver, {}, {},
        {{WristUpdate, {{Do::Money, -1.5f}}},
         {WristUpdate, {{Do::AllAttributes, -1}}}});
    add("LeanRunning", From::Staff, About::Staff, {Needs::NoSpecParts}, {{If::FuelRating, AtMost, 85}},
        {{StaffAcknowledged, {{Do::AllPartLevels, -40}, {Do::FuelRating, 15}}},
         {StaffAcknowledged}});
    // A headroom of 5 takes all 5 potential points, which are dealt out one at a time.
    add("PerformanceInstitute", From::Broadcaster, About::Driver, {}, {{If::PotentialHeadroom, AtLeast, 5}},
        {{DriverLookedAfter, {{Do::Money, -1}, {Do::PotentialPoints, 5}}},
         {DriverFeatured}});
    add("AmbassadorTour", From::Driver, About::Driver, {}, {},
        {{DriverPleased, {{Do::Money, 2.5f}, {Do::Growth, -20}}},
         {DriverDisappointed}});
    // The payment and the design point are independent: the point is given first, then the ledger
    // is asked.
    add("InventorsPatent", From::Staff, About::Staff, {}, {},
        {{StaffPlanApproved, {{Do::Money, -1.5f}, Design(ChassisStat::Control)}},
         {StaffPlanRefused}});
    add("UntestedBracket", From::Staff, About::Staff, {}, {},
        {{StaffAcknowledged, {Design(ChassisStat::Efficiency), {Do::CarCondition, -5}}},
         {StaffAcknowledged}});
    add("ChassisRethink", From::Staff, About::Staff, {}, {},
        {{StaffAcknowledged, {Design(ChassisStat::Power), {Do::AllPartLevels, -10}}},
         {StaffAcknowledged}});
    // At most 85 on both cars leaves room for the 15 of the last answer.
    add("OpenFactoryWeekend", From::Staff, About::Staff, {}, {{If::CarCondition, AtMost, 85}},
        {{StaffPlanApproved, {{Do::AllPartLevels, 35}}},
         {StaffPlanApproved, {Design(ChassisStat::Efficiency)}},
         {StaffPlanApproved, {{Do::CarCondition, 15}}}});
    add("StuntDoubles", From::Staff, About::Staff, {}, {{If::CarCondition, AtLeast, 20}},
        {{StaffDisappointed, {{Do::Money, 2}, {Do::CarCondition, -20}}},
         {StaffPleased}});
    add("MonasticRetreat", From::Driver, About::Driver, {}, {{If::Marketability, AtLeast, 1}},
        {{PublicityDropped, {{Do::AllAttributes, 2}, {Do::Marketability, -2}}},
         {DriverDisappointed}});
    add("TrackTest", From::Broadcaster, About::Driver, {}, {{If::AttributeRoom, AtLeast, 1}},
        {{StaffPleased, {Design(ChassisStat::Control)}},
         {DriverPleased, {{Do::DevelopmentPoints, 1}}}});
    // The three pairs cover the six part types once each, and each change applies to both cars.
    add("WindfallOfHours", From::Staff, About::Staff, {Needs::NoSpecParts}, {},
        {{StaffPlanApproved, {{Do::SuspensionLevel, 150}, {Do::RearWingLevel, 150}}},
         {StaffPlanApproved, {{Do::EngineLevel, 150}, {Do::GearboxLevel, 150}}},
         {StaffPlanApproved, {{Do::FrontWingLevel, 150}, {Do::BrakesLevel, 150}}}});
    // clang-format on
}

int RandomEventTable::GetCount() const {
    return Count(definitions);
}

// Const for the table but not for the event, since callers such as IsEligibleAt need to prepare
// it.
RandomEventDefinition& RandomEventTable::GetDefinition(int index) const {
    return *At(definitions, index);
}

// Makes no check that the event fits, so the caller has to call Prepare before showing it.
RandomEventDefinition& RandomEventTable::GetRandomDefinition() const {
    return GetDefinition(Random::Range(0, GetCount()));
}

}  // namespace undercut
