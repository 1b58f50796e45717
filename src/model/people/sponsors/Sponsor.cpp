/*
 * Combines one fixed row of the sponsor table with the little that changes during a career: the
 * unlock flag, the number of active deals and a payment multiplier. Amounts from the row go
 * through ToPayment when asked for, so they follow the tier of the player's championship at that
 * moment and are not stored here. Deals and the manager take their terms from this class and keep
 * their own progress.
 */
#include "model/people/sponsors/Sponsor.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

Sponsor::Sponsor(int rowIndex) : index(rowIndex) {}

const SponsorDefinition& Sponsor::GetDefinition() const {
    return SponsorTable::GetByIndex(index);
}

std::string Sponsor::GetNameKey() const {
    return GetDefinition().GetNameKey();
}

int Sponsor::GetSlot() const {
    return GetDefinition().slot;
}

// The bonus check comes first because rows without a result bonus have target 0, which would
// otherwise fall through to 5 stars. With a bonus, target 1 gives 5, 3 gives 4, 5 gives 3 and 9
// gives 2.
int Sponsor::GetStars() const {
    const int target = GetDefinition().targetPosition;
    if (!HasPaymentB() || target >= 10) return 1;
    if (target > 5) return 2;
    if (target > 3) return 3;
    return target > 1 ? 4 : 5;
}

std::string Sponsor::GetLogoA() const {
    return "Sponsor" + std::to_string(GetDefinition().id);
}

std::string Sponsor::GetLogoB() const {
    return GetLogoA() + "Small";
}

// Not const, because it latches: once the unlock day is reached, the flag stays true and is saved.
bool Sponsor::IsUnlocked() {
    const TimeSpan elapsed = Game::Current().clock->GetDate() - GameClock::GetDefaultStartDate();
    unlocked = unlocked || elapsed.TotalDays() >= GetDefinition().unlockDay;
    return unlocked;
}

bool Sponsor::IsAvailableTo(const Team& team) {
    return IsUnlocked() && team.GetSponsorAppeal() >= GetDefinition().requiredAppeal;
}

Money Sponsor::GetPaymentA() const {
    return ToPayment(GetDefinition().upfrontAmount);
}

Money Sponsor::GetBonusAmount() const {
    return ToPayment(GetDefinition().perRaceAmount);
}

Money Sponsor::GetPaymentB() const {
    return ToPayment(GetDefinition().resultBonusAmount);
}

Money Sponsor::GetHalfPaymentB() const {
    return GetPaymentB() / 2;
}

bool Sponsor::HasPaymentA() const {
    return GetDefinition().upfrontAmount > 0;
}

bool Sponsor::HasBonus() const {
    return GetDefinition().perRaceAmount > 0;
}

bool Sponsor::HasPaymentB() const {
    return GetDefinition().resultBonusAmount > 0;
}

Money Sponsor::GetGuaranteedValue() const {
    return GetPaymentA() + GetBonusAmount() * GetDefinition().dealLength;
}

Money Sponsor::GetMaximumValue() const {
    return GetGuaranteedValue() + GetPaymentB() * GetDefinition().dealLength;
}

float Sponsor::GetTierFactor() const {
    return At(GetDefinition().tierFactors, Game::PlayerChampionship().GetTier());
}

// An amount of 3 with tier factor 0.9 and multiplier 1 becomes 2,700,000.
Money Sponsor::ToPayment(float millions) const {
    return MathUtility::RoundToThousand(Math::RoundToInt(millions * 1'000'000.0f * GetTierFactor() * multiplier));
}

void Sponsor::Serialise(Archive& archive) {
    archive("index", index)("activeDealCount", activeDealCount)("unlocked", unlocked)("multiplier", multiplier);
    // Rejects the default index of -1 too, so GetDefinition finds a row after loading.
    archive.Require(index >= 0 && index < Count(SponsorTable::GetRows()), "unknown sponsor");
}
UNDERCUT_SAVED_TYPE(Sponsor);

}  // namespace undercut
