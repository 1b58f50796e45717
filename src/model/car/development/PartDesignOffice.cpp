/*
 * Runs the player's part designs from planning to fitting. SetPartType picks a type and remembers
 * the level to build on, the Compute and Preview methods add what the chosen staff bring, and
 * Commission asks for the money before StartDesign lists a job. AdvanceWeek counts the jobs down,
 * and a finished one stays listed until FitDesignedPart or RemoveJob closes it. The shared
 * TextArgs::partType is set just before a text or post is made and cleared right after.
 */
#include "model/car/development/PartDesignOffice.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"
#include "base/Service.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/TeamCars.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/GameConstants.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/CareerView.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

constexpr int kSpecialistBonus = 5;
constexpr int kPrecisionMachiningBonus = 25;

int DrawDesignLuck(const std::array<GameConstants::Range, kTierCount>& rangesByTier) {
    const GameConstants::Range range = At(rangesByTier, Game::PlayerChampionship().GetTier());
    return RandomUtil::RangeInclusive(range.min, range.max);
}

void RefreshDesignProgress() {
    if (auto* view = Service<CareerView>::Find()) view->RefreshBuildProgress();
}

// The ranking step runs again first, because the part has only just gone onto the car and the old
// positions would not count it.
void AwardIfBestInClass(const CarPart& part, const Driver& driver) {
    if (IsAchievementUnlocked(Achievement::BestPartDesigned)) return;
    SubsystemRunner& runner = *Game::PlayerChampionship().runner;
    runner.RunStep(RankingStep::Parts);
    if (runner.parts->GetRankForDriver(driver, part.type).position == 1)
        UnlockAchievement(Achievement::BestPartDesigned);
}

}  // namespace

// The job starts with as many weeks as the tier of its type, so that tier is the whole: with a
// tier of 4 and 1 week left, this gives 1 - 1/4 = 0.75.
float DesignJob::GetProgress() const {
    return 1 - static_cast<float>(weeksRemaining) / static_cast<float>(PartTypeTable::GetTier(part->type));
}

void DesignJob::Serialise(Archive& archive) {
    archive("part", part)("weeksRemaining", weeksRemaining)("revealed", revealed);
    archive("conditionDelta", conditionDelta)("levelDelta", levelDelta);
    archive.Require(part && weeksRemaining >= 0, "a design job is damaged");
}

void PartDesignOffice::SetPartType(CarPartType type) {
    selectedPartType = type;
    // A snapshot: parts fitted later do not change it until a type is selected again.
    referenceLevel = Game::PlayerTeam().cars->GetBetterPart(type).level;
}

int PartDesignOffice::StaffContribution(const StaffMember& member, Focus focus, const StaffMember* lead,
                                        CarPartType type) {
    const StaffStats& stats = member.stats;
    const int skill = focus == Focus::Level ? stats.GetFirstAttributeValue() : stats.GetSecondAttributeValue();
    const int leadership = lead ? lead->stats.GetCappedValue() : 0;
    // Leadership can lift a skill only up to the cap, but the specialist's bonus is added
    // afterwards and may go beyond it.
    return std::min(skill + leadership, BoundedStat::kMax) + (stats.categoryIndex == type ? kSpecialistBonus : 0);
}

int PartDesignOffice::SumContributions(const std::vector<int>& slots, Focus focus, const StaffMember* lead) const {
    const Team* team = Game::FindPlayerTeam();
    if (!team) return 0;
    // The upgrade counts once for a whole design, not per person, and applies even when the list
    // of slots is empty.
    int sum = Game::Current().upgrades->IsCompleted(UpgradeId::PrecisionMachining) ? kPrecisionMachiningBonus : 0;
    for (int slot : slots) sum += StaffContribution(Required(team->GetStaff(slot)), focus, lead, selectedPartType);
    return sum;
}

int PartDesignOffice::ComputeDesignLevel(const std::vector<int>& slots, const StaffMember* lead) const {
    return referenceLevel + SumContributions(slots, Focus::Level, lead);
}

int PartDesignOffice::ComputeDesignCondition(const std::vector<int>& slots, const StaffMember* lead) const {
    return std::min(kBaseCondition + SumContributions(slots, Focus::Condition, lead), CarPart::kMaxCondition);
}

PartDesignOffice::Preview PartDesignOffice::PreviewLevel(const std::vector<int>& slots, const StaffMember* lead) const {
    const int level = ComputeDesignLevel(slots, lead);
    return {level, level - referenceLevel};
}

PartDesignOffice::Preview PartDesignOffice::PreviewCondition(const std::vector<int>& slots,
                                                             const StaffMember* lead) const {
    const int condition = ComputeDesignCondition(slots, lead);
    // Measured after the cap, so staff who would push the condition past its maximum show only the
    // gain that counts.
    return {condition, condition - kBaseCondition};
}

void PartDesignOffice::Commission(const StaffMember* lead, const std::vector<int>& levelSlots,
                                  const std::vector<int>& conditionSlots, std::function<void()> onPosted) {
    // A finished design that is still waiting to be fitted also blocks a new one of its type.
    if (IsDesigning(selectedPartType)) return;
    TextArgs::partType = selectedPartType;
    const Transaction cost{PartTypeTable::GetDesignCost(selectedPartType), FinanceCategory::CarParts,
                           TransactionType::Expense, Localisation::GetText("Part.Design")};
    TextArgs::partType = CarPartType::None;

    // The type and the levels are read when the player agrees, not when the question is asked, so
    // the selection has to stay the same in between.
    const auto start = [office = Ref(this), leader = Ref(lead), levelSlots, conditionSlots, onPosted] {
        office->StartDesign(leader, levelSlots, conditionSlots);
        TextArgs::partType = office->selectedPartType;
        Game::Current().tweetFeed->Post(FeedCategory::DesignStarted, nullptr, onPosted);
        TextArgs::partType = CarPartType::None;
    };
    Game::Current().finance->ConfirmTransaction(start, {}, cost, {.colour = TransactionColour::Purchase});
}

void PartDesignOffice::StartDesign(const StaffMember* lead, const std::vector<int>& levelSlots,
                                   const std::vector<int>& conditionSlots) {
    DesignJob job;
    job.part = std::make_shared<CarPart>(selectedPartType, ComputeDesignLevel(levelSlots, lead));
    job.part->SetCondition(ComputeDesignCondition(conditionSlots, lead));
    job.part->SetDesignOrigin(conditionSlots, levelSlots, lead ? Game::PlayerTeam().IndexOfStaff(*lead) : -1);
    if (lead && lead->stats.GetCountsTotal() > 0) job.part->design = lead->stats.counts;
    job.weeksRemaining = PartTypeTable::GetTier(selectedPartType);
    // Drawn now and saved with the job, so loading a game during the build still leads to the same
    // outcome.
    job.conditionDelta = DrawDesignLuck(GameConstants::designRangeB);
    job.levelDelta = DrawDesignLuck(GameConstants::designRangeA);
    jobs.push_back(std::move(job));
    // The remembered level is used up here, after the part was built from it. SetPartType has to
    // run again before the next plan, or its level would start from zero.
    referenceLevel = 0;
    RefreshDesignProgress();
}

const DesignJob* PartDesignOffice::FindJob(CarPartType type) const {
    const auto job = std::ranges::find_if(jobs, [type](const DesignJob& each) { return each.part->type == type; });
    return job == jobs.end() ? nullptr : &*job;
}

bool PartDesignOffice::IsDesigning(CarPartType type) const {
    return FindJob(type) != nullptr;
}

int PartDesignOffice::GetWeeksRemaining(CarPartType type) const {
    const DesignJob* job = FindJob(type);
    return job ? job->weeksRemaining : 0;
}

void PartDesignOffice::AdvanceWeek() {
    // Nothing is left on the drawing board over the winter.
    if (HasJobs()) AdvanceJobs(Game::PlayerChampionship().IsLastEventFinished());
}

void PartDesignOffice::FinishAllNow() {
    AdvanceJobs(true);
}

void PartDesignOffice::AdvanceJobs(bool finishAll) {
    const int completedBefore = completedCount;
    for (DesignJob& job : jobs) {
        // Finished jobs stay listed until they are fitted or sold, and must neither go below zero
        // nor be counted twice.
        if (job.IsFinished()) continue;
        job.weeksRemaining = finishAll ? 0 : job.weeksRemaining - 1;
        if (job.IsFinished()) ++completedCount;
    }
    // One post covers all the designs that finished together. It names the first finished job in
    // the list, which may be one left over from an earlier week.
    if (completedCount > completedBefore) PostDesignFinished();
}

bool PartDesignOffice::HasFinishedJob() const {
    return GetFinishedJob() != nullptr;
}

// The pointer goes into the job list, so it holds only until a job is added or removed.
const DesignJob* PartDesignOffice::GetFinishedJob() const {
    const auto job = std::ranges::find_if(jobs, &DesignJob::IsFinished);
    return job == jobs.end() ? nullptr : &*job;
}

std::shared_ptr<CarPart> PartDesignOffice::GetFinishedPart() const {
    const DesignJob* job = GetFinishedJob();
    return job ? job->part : nullptr;
}

CarPartType PartDesignOffice::GetFinishedPartType() const {
    const DesignJob* job = GetFinishedJob();
    return job ? job->part->type : CarPartType::None;
}

void PartDesignOffice::PostDesignFinished() const {
    TextArgs::partType = GetFinishedPartType();
    Game::Current().tweetFeed->Post(FeedCategory::DesignFinished, nullptr, [office = Ref(this)] {
        auto* view = Service<CareerView>::Find();
        // Checked again because the part may have been fitted or sold before the post is closed.
        if (view && office && office->HasFinishedJob()) view->OpenDesignResultScreen();
    });
    TextArgs::partType = CarPartType::None;
}

const DesignJob* PartDesignOffice::RevealFinishedJob() {
    const auto job = std::ranges::find_if(jobs, &DesignJob::IsFinished);
    if (job == jobs.end()) return nullptr;
    // The flag is saved with the job, so showing the result again, even after loading, does not
    // apply the luck twice.
    if (!std::exchange(job->revealed, true)) {
        CarPart& part = *job->part;
        const int plannedLevel = part.level;
        const int plannedCondition = part.GetCondition();
        // A level never drops below 1: a plan of 3 with a luck of -5 becomes 1, and the delta is
        // then stored as -2.
        part.level = std::max(plannedLevel + job->levelDelta, 1);
        part.SetCondition(plannedCondition + job->conditionDelta);
        // Against the plan, the result shows what the luck did to the part, not what went past its limits.
        job->levelDelta = part.level - plannedLevel;
        job->conditionDelta = part.GetCondition() - plannedCondition;
        Game::Current().player->seasonRecord.partRecords.Record(part);
    }
    return &*job;
}

bool PartDesignOffice::IsDesign(const CarPart& part) const {
    // Compares the object itself, so an equal part of the same type does not pass, and a design
    // stops counting once its job is closed.
    return std::ranges::any_of(jobs, [&part](const DesignJob& job) { return job.part.get() == &part; });
}

// The ranking is read before the job goes. Closing it drops the office's share of the part, so the
// caller must hold its own.
bool PartDesignOffice::FitDesignedPart(const CarPart& part, const Driver& driver) {
    PlayerProgression::Award(ExperienceEvent::DesignedPartFitted);
    UnlockAchievement(Achievement::PartDesigned);
    AwardIfBestInClass(part, driver);
    RemoveJob(part);
    return HasFinishedJob();
}

void PartDesignOffice::RemoveJob(const CarPart& part) {
    std::erase_if(jobs, [&part](const DesignJob& job) { return job.part.get() == &part; });
    RefreshDesignProgress();
}

void PartDesignOffice::Serialise(Archive& archive) {
    archive("jobs", jobs).Enum("selectedPartType", selectedPartType, kCarPartTypes.back());
    archive("referenceLevel", referenceLevel)("completedCount", completedCount);
}
UNDERCUT_SAVED_TYPE(PartDesignOffice);

}  // namespace undercut
