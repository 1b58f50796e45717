#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Money.h"
#include "model/people/drivers/DriverStatus.h"

namespace undercut {

class Driver;
struct ContractTerms;

/// One negotiation between the player and a driver, who hears only so many offers.
class ContractTalks {
public:
    static constexpr std::array kStatusOptions = {DriverStatus::Second, DriverStatus::Equal, DriverStatus::Lead};
    static constexpr std::array kLengthOptions = {0, 1, 2};

    /// However they end, the driver will not talk again for three months.
    explicit ContractTalks(Driver& driver);

    Driver& GetDriver() const { return *driver; }
    /// The sums that can be offered, from the lowest to the highest.
    std::vector<Money> GetWageSteps() const;
    std::vector<Money> GetFeeSteps() const;
    /// The score, 0..1, that an offer must reach.
    float GetDemand() const;

    /// How the driver rates an offer, 0..1, against `GetDemand`; asking costs no attempt.
    float Rate(const ContractTerms& terms) const;
    /// Whether the driver accepts. A refusal uses up an attempt.
    bool Submit(const ContractTerms& terms);
    /// Of the latest offer; 0 before the first.
    float GetScore() const { return score; }
    int GetMaxAttempts() const;
    int GetAttemptsLeft() const { return GetMaxAttempts() - refusals; }

private:
    std::shared_ptr<Driver> driver;
    float score = 0;
    int refusals = 0;
};

}  // namespace undercut
