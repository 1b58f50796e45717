/*
 * Prices a driver's next contract, judges the player's offers and tracks whether the driver will
 * talk at all. The driver's rating is read off tuning curves to give a yearly wage and fees in
 * millions, which become amounts in whole thousands. The wage demand sets the range an offer is
 * scored in, and Accepts compares that score with a threshold. Separately, the interested flag and
 * a dated cooldown decide whether talks are open, and both are reset as contracts and seasons turn
 * over.
 */
#include "model/people/drivers/DriverContract.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/MathUtility.h"
#include "base/RandomUtil.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameCounters.h"
#include "model/people/TuningConstants.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {
namespace {

constexpr float kOneMillion = 1'000'000;
constexpr int kLongestContractType = 2;
constexpr int kRenewalProtectionMonths = 3;

DateTime GameDate() {
    return Game::Current().clock->GetDate();
}

Money ToWholeThousands(float amount) {
    return MathUtility::RoundToThousand(Math::RoundToInt(amount));
}

// Where an amount lies in a range: 520,000 between 260,000 and 780,000 gives 0.5.
float ShareOfRange(Money amount, Money lowest, Money highest) {
    return Math::InverseLerp(static_cast<float>(lowest), static_cast<float>(highest), static_cast<float>(amount));
}

}  // namespace

DriverContract::DriverContract(Driver& driver) : driver(driver) {}

void DriverContract::Initialise() {
    // An end date in the past means that no cooldown is running.
    cooldownUntil = GameDate().AddYears(-1);
    contractRating = RandomUtil::RangeInclusive(1, 4);
}

void DriverContract::Apply(const ContractTerms& terms, Team& newTeam, bool isInterim) {
    teamStatus = terms.teamStatus;
    if (newTeam.IsNoTeam()) endYear = GetEndYear(terms.years);
    Contract::Apply(terms, newTeam, isInterim);
}

void DriverContract::Renew(const ContractTerms& terms) {
    Contract::Renew(terms);
    teamStatus = terms.teamStatus;
    endYear = GetEndYear(terms.years);
    StartCooldown(kRenewalProtectionMonths, CooldownReason::Signed);
}

// Lets the driver stay without any offer being weighed. The second draw, between 1 and 2, is made
// only when the first has not already chosen 0.
void DriverContract::RenewAtRandomLength() {
    StartCooldown(GameConstants::signedContractMonths, CooldownReason::Signed);
    endYear = GetEndYear(RandomUtil::Chance() ? 0 : RandomUtil::Chance() ? 1 : 2);
}

// Pays the plain curve wage, without the bonus and trait adjustment that GetWageDemand adds.
void DriverContract::SetWageFromCurve() {
    amount = GetWagePerEvent(team->championship->GetEventCount());
}

void DriverContract::InitialiseDefault() {
    Contract::InitialiseDefault();
    // Ending in the current year, a default contract counts as expired from the start.
    endYear = GameDate().Year();
}

void DriverContract::Release() {
    Contract::Release();
    // Reserve status would otherwise go on halving the wage and lowering the acceptance threshold.
    teamStatus = DriverStatus::Equal;
    secondAmount = 0;
}

// Goes by interest, not by date; HasExpired looks at the date.
bool DriverContract::IsExpiring() const {
    return !interested;
}

// True throughout the contract's final year, not just once that year has passed.
bool DriverContract::HasExpired() const {
    return GetYearsLeft() <= 0;
}

int DriverContract::GetEndYear(int lengthType) const {
    // An unknown length counts as 0. Length 1 ends next year for a rival's or free driver in
    // season, and a year later for the player's driver or in the off-season.
    const int years = lengthType >= 0 && lengthType <= kLongestContractType ? lengthType : 0;
    const bool startsNextYear = driver->IsInPlayerTeam() || Game::Current().driverMarket->IsOffSeason();
    return GameDate().Year() + years + (startsNextYear ? 1 : 0);
}

int DriverContract::GetYearsLeft() const {
    return endYear - GameDate().Year();
}

float DriverContract::GetAnnualWage() const {
    return EvaluateCurve(TuningConstants::driverWageCurve) * (teamStatus == DriverStatus::Reserve ? 0.5f : 1.0f);
}

// A yearly wage of 8 million over 16 races gives 500,000 a race. The number of events must not be
// 0.
Money DriverContract::GetWagePerEvent(int events) const {
    return ToWholeThousands(GetAnnualWage() * kOneMillion / static_cast<float>(events));
}

Money DriverContract::GetWageDemand(int events) const {
    // The bonus is per season and is spread over the races, while the trait adjustment is already
    // per race. A wage of 8 and a bonus of 1 over 18 races give 500,000, and an adjustment of
    // 20,000 makes it 520,000.
    const float millions = (GetAnnualWage() + driver->wageBonus) / static_cast<float>(events);
    return ToWholeThousands(static_cast<float>(valueAdjustment) + millions * kOneMillion);
}

Money DriverContract::GetLowestWage(int events) const {
    return GetWageDemand(events) / 2;
}

// With the lowest wage this spans half to one and a half times the demand: 260,000 to 780,000 for
// a demand of 520,000.
Money DriverContract::GetHighestWage(int events) const {
    return GetWageDemand(events) * 3 / 2;
}

// The player's own driver is priced as a renewal, any other as a new signing.
Money DriverContract::GetLowestSecondAmount() const {
    const auto& curve =
        driver->IsInPlayerTeam() ? TuningConstants::lowestRenewalFeeCurve : TuningConstants::lowestSigningFeeCurve;
    return ToWholeThousands(EvaluateCurve(curve) * kOneMillion);
}

Money DriverContract::GetHighestSecondAmount() const {
    const auto& curve =
        driver->IsInPlayerTeam() ? TuningConstants::highestRenewalFeeCurve : TuningConstants::highestSigningFeeCurve;
    return ToWholeThousands(EvaluateCurve(curve) * kOneMillion);
}

Money DriverContract::GetTerminationCost() const {
    if (interim || team->IsNoTeam()) return 0;
    const Championship& championship = *team->championship;
    // At most half a season is paid out: with 14 of 20 races left, 10 are charged.
    const int paidEvents = std::clamp(championship.GetEventsRemaining(), 0, championship.GetEventCount() / 2);
    // Adding 500 before the whole division rounds to the nearest thousand, so 1,234,600 becomes
    // 1,235,000.
    return (amount * paidEvents + 500) / 1000 * 1000;
}

void DriverContract::AddValueAdjustment(Money change) {
    valueAdjustment += change;
}

float DriverContract::GetAcceptance(const ContractTerms& terms) const {
    // The player's calendar sets the wage range, whichever championship the driver races in now.
    const int events = Game::PlayerChampionship().GetEventCount();
    const float wage = ShareOfRange(terms.amount, GetLowestWage(events), GetHighestWage(events));
    const float fee = ShareOfRange(terms.secondAmount, GetLowestSecondAmount(), GetHighestSecondAmount());
    const float status = terms.teamStatus == DriverStatus::Lead    ? 1.0f
                         : terms.teamStatus == DriverStatus::Equal ? 0.5f
                                                                   : 0.1f;
    // Each year away from the preferred length costs half: wanting 2, an offer of 1 scores 0.5 and
    // an offer of 0 scores nothing.
    const float length = 1 - ShareOfRange(std::abs(GetPreferredLength() - terms.years), 0, kLongestContractType);
    return Math::Clamp01(GameConstants::termWeightA * wage + GameConstants::termWeightB * fee +
                         GameConstants::termWeightRole * status + GameConstants::termWeightRemaining * length);
}

float DriverContract::GetAcceptanceThreshold() const {
    if (teamStatus == DriverStatus::Reserve) return 0.05f;
    const float aboveTeam =
        std::clamp((driver->stats.GetRating() - Game::PlayerTeam().GetRating01()) * 0.5f, -0.5f, 0.5f);
    const float eagerness = driver->IsUnattached() ? 0.2f : 0.0f;
    // A driver rated level with the team asks for 0.5, or 0.3 when free. One rated 0.2 above it
    // asks for 0.6, or 0.4 when free.
    return std::clamp(aboveTeam + 0.5f - eagerness, 0.3f, 1.0f);
}

bool DriverContract::Accepts(const ContractTerms& terms) const {
    return GetAcceptance(terms) >= GetAcceptanceThreshold();
}

int DriverContract::GetPreferredLength() const {
    constexpr int kYoungestToBargain = 19;
    const int age = driver->GetAge();
    // Tested before age, so a reserve past the peak still wants the longest contract.
    if (teamStatus == DriverStatus::Reserve || age < kYoungestToBargain) return 2;
    if (age >= driver->retirementAge) return 0;

    // The faster a driver improves, the sooner they want to negotiate again.
    const float growth = driver->stats.GetSecondValueNormalised();
    return growth < 0.3f ? 2 : growth < 0.6f ? 1 : 0;
}

DriverStatus DriverContract::GetTeamStatusFor(const Driver& incoming, const Driver& outgoing) {
    // Brings 0.4 on the rating scale down to the units of GetRating. A gap of exactly that much
    // still means equal status.
    constexpr float kClearGap = 0.4f / GameConstants::ratingScale;
    const float gap = incoming.stats.GetRating() - Required(outgoing.GetTeammate()).stats.GetRating();
    return gap > kClearGap ? DriverStatus::Lead : gap < -kClearGap ? DriverStatus::Second : DriverStatus::Equal;
}

void DriverContract::UpdateSeasonEndIntent(bool seasonEnd, bool driverTitle, bool teamTitle) {
    const int playerTier = Game::PlayerChampionship().tier;
    if (interim) {
        interested = false;
    } else if (seasonEnd && (driverTitle || teamTitle) && driver->IsInPlayerTeam()) {
        SetInterested(true);
        // A cooldown of minus one month ends in the past, so talks open at once.
        StartCooldown(-1, CooldownReason::None);
    } else if (driver->IsUnattached() && playerTier == kTopTier) {
        SetInterested(true);
    } else if (driver->IsUnattached() || team->championship->tier == playerTier) {
        UpdateInterestAmongPeers();
    } else {
        SetInterested(team->championship->tier > playerTier);
    }
}

void DriverContract::UpdateInterestAmongPeers() {
    const float starsAboveTeam = driver->stats.GetStarRating() - Game::PlayerTeam().GetStars();
    if (starsAboveTeam < -0.1f) {
        SetInterested(true);
    } else if (starsAboveTeam < (driver->IsUnattached() ? 1.4f : 0.1f)) {
        // Within this band it is a random draw. The band reaches 1.4 stars above the team for a
        // free driver, but only 0.1 for one under contract.
        SetInterested(RandomUtil::Chance());
    } else {
        // Leaves a slim chance between 0.1 and 0.4 stars above the team for a driver under
        // contract. A free driver gets here at 1.4 or more, so the answer is no.
        SetInterested(starsAboveTeam < 0.4f && RandomUtil::Value() < 0.05f);
    }
}

void DriverContract::SetInterested(bool value) {
    // Counts only the change from uninterested to interested, so repeating true adds nothing.
    // Setting the flag to true directly would miss the count.
    if (value && !interested) Game::Current().counters->Increment(GameCounter::NewMarketDrivers);
    interested = value;
}

void DriverContract::OpenTalks(bool force) {
    SetInterested(force || interested);
    // Yesterday, because IsOpenToTalks needs today to be later than the end date.
    cooldownUntil = GameDate().AddDays(-1);
}

bool DriverContract::IsOpenToTalks() const {
    return GameDate() > cooldownUntil && interested && !driver->IsRetiring();
}

void DriverContract::StartCooldown(int months, CooldownReason reason) {
    cooldownUntil = GameDate().AddMonths(months);
    cooldownReason = reason;
}

// Already false on the end date itself, although talks are still shut that day.
bool DriverContract::IsProtected() const {
    return GameDate() < cooldownUntil && cooldownReason == CooldownReason::Signed;
}

bool DriverContract::IsInReleaseCooldown() const {
    return GameDate() < cooldownUntil && cooldownReason == CooldownReason::Rebuffed;
}

bool DriverContract::IsCoolingDown(CooldownReason reason) const {
    return GameDate() <= cooldownUntil && cooldownReason == reason;
}

int DriverContract::GetCooldownDaysLeft() const {
    // Talks reopen on the day after the cooldown's last, as IsOpenToTalks has it.
    return (cooldownUntil - GameDate()).Days() + 1;
}

void DriverContract::Serialise(Archive& archive) {
    Contract::Serialise(archive);
    archive.Enum("teamStatus", teamStatus, DriverStatus::Reserve)("contractRating", contractRating)("interested",
                                                                                                    interested);
    archive("cooldownUntil", cooldownUntil).Enum("cooldownReason", cooldownReason, CooldownReason::None);
    archive("valueAdjustment", valueAdjustment);
}

float DriverContract::EvaluateCurve(const std::array<float, 6>& curve) const {
    // A rating beyond either end of the axis takes the value at that end.
    const auto& axis = TuningConstants::driverRatingAxis;
    const float rating = driver->stats.GetRating();
    // Only logs; the lookup carries on with the nearest segment.
    if (rating < axis.front() || rating > axis.back()) Log::Warning("A driver rating of ", rating, " is off the axis");
    // Moves up until the rating lies within the segment, stopping early enough that the point
    // after it still exists.
    std::size_t segment = 0;
    while (segment + 2 < axis.size() && rating > axis[segment + 1]) ++segment;
    return Math::Lerp(curve[segment], curve[segment + 1], Math::InverseLerp(axis[segment], axis[segment + 1], rating));
}

}  // namespace undercut
