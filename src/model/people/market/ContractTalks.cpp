/*
 * Runs one negotiation by asking the driver's contract for the limits, the score and the decision,
 * and itself keeps only the latest score and the number of refusals. The cooldown starts on
 * construction, so merely opening talks has an effect. Rate can be called freely while an offer is
 * put together; Submit is the call that counts.
 */
#include "model/people/market/ContractTalks.h"

#include "base/MathUtility.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

std::vector<Money> SpreadOfferSteps(Money lowest, Money highest) {
    constexpr int kLastStep = GameConstants::offerSliderSteps - 1;

    std::vector<Money> steps;
    for (int step = 0; step <= kLastStep; ++step) {
        // The first step gives the lowest sum and the last the highest; halfway from 10,000 to
        // 20,000 lies 15,000. In a narrow range, rounding repeats sums, but the number of steps
        // stays the same.
        steps.push_back(MathUtility::RoundToThousand(static_cast<int>(lowest + (highest - lowest) * step / kLastStep)));
    }
    return steps;
}

}  // namespace

ContractTalks::ContractTalks(Driver& other) : driver(Share(other)) {
    driver->contract.StartCooldown(GameConstants::offerContractMonths, CooldownReason::Rebuffed);
}

std::vector<Money> ContractTalks::GetWageSteps() const {
    const int events = Game::PlayerChampionship().GetEventCount();
    const auto rounded = [](Money wage) { return MathUtility::RoundToThousand(static_cast<int>(wage)); };
    return SpreadOfferSteps(rounded(driver->contract.GetLowestWage(events)),
                            rounded(driver->contract.GetHighestWage(events)));
}

std::vector<Money> ContractTalks::GetFeeSteps() const {
    return SpreadOfferSteps(driver->contract.GetLowestSecondAmount(), driver->contract.GetHighestSecondAmount());
}

float ContractTalks::GetDemand() const {
    return driver->contract.GetAcceptanceThreshold();
}

float ContractTalks::Rate(const ContractTerms& terms) const {
    return driver->contract.GetAcceptance(terms);
}

bool ContractTalks::Submit(const ContractTerms& terms) {
    // Stored before the decision, so GetScore also tells how close a refused offer came. Attempts
    // are not checked here; callers watch GetAttemptsLeft.
    score = Rate(terms);
    const bool accepted = driver->contract.Accepts(terms);
    if (!accepted) ++refusals;
    return accepted;
}

int ContractTalks::GetMaxAttempts() const {
    return driver->contract.contractRating;
}

}  // namespace undercut
