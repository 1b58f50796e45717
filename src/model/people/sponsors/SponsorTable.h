#pragma once

#include <array>
#include <span>
#include <string>

namespace undercut {

/// One sponsor's fixed terms. Amounts are in millions.
struct SponsorDefinition {
    std::string GetNameKey() const;
    std::string GetCategoryKey() const;

    int id;  // Also numbers the logo. One sponsor has two rows with the same id.
    int slot;
    int requiredAppeal;
    float upfrontAmount;
    float perRaceAmount;
    float resultBonusAmount;  // Per weekend: half for each session in which the target is met.
    int targetPosition;       // 0 without a result bonus.
    std::array<float, 3> tierFactors;
    int dealLength;   // Race weekends.
    int offerLength;  // Race weekends.
    int coolDownDays;
    int unlockDay;  // Days after the start of the career.
    bool isInitial;
    const char* category;
};

/// Every sponsor in the game.
class SponsorTable {
public:
    static std::span<const SponsorDefinition> GetRows();
    static const SponsorDefinition& GetByIndex(int index);
    /// The first row with the id, or null.
    static const SponsorDefinition* FindById(int id);
};

}  // namespace undercut
