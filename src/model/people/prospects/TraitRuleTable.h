#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace undercut {

class YoungDriver;

/// Where a prospect comes from, which decides the stories that can be told about them.
enum class ProspectKind { Any = -1, Heir = 0, Grafter = 1, Gamer = 2, Prodigy = 3, Maverick = 4, Streamer = 5 };

/// The text key of the kind's name.
std::string_view TextKeyOf(ProspectKind kind);

using TraitRulePredicate = bool (*)(const YoungDriver&);

/// Something that can come to light about a prospect, and how it changes them.
struct TraitRule {
    static constexpr int kNone = -1;  // The id of no rule.

    std::string GetNameKey() const;
    std::string GetDescriptionKey() const;
    bool IsNegative() const { return ratingEffect < 0; }
    bool IsAllowed(const YoungDriver& prospect) const;
    bool MatchesKind(ProspectKind kind) const;

    int id;
    ProspectKind prospectKind;
    int ratingEffect;  // Before the championship's scale.
    int marketabilityChange;
    int growthChange;
    int potentialChange;
    int characterChange;
    TraitRulePredicate predicate = nullptr;  // Always allowed, when there is none.
};

/// The two hundred prospect traits.
class TraitRuleTable {
public:
    static std::span<const TraitRule> GetAll();
    /// Null for an id that no rule has.
    static const TraitRule* FindById(int id);
    static std::vector<const TraitRule*> CollectForKind(ProspectKind kind);
};

}  // namespace undercut
