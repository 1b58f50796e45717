#pragma once

#include "base/Money.h"
#include "model/people/traits/TraitId.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace undercut {

class Driver;
enum class FeedCategory : std::uint32_t;

enum class TraitCategory { Form = 0, Personality = 1, Grievance = 2 };

/// The text key of the category's name.
std::string_view TextKeyOf(TraitCategory category);

using TraitPredicate = bool (*)(const Driver&);
using TraitAction = void (*)(Driver&);

/// One driver trait: when it comes, what it does and when it goes.
struct TraitDefinition {
    static constexpr int kUntilLost = -1;
    static constexpr int kCertainWeight = 100;
    static constexpr int kTopLevel = 5;

    std::string GetNameKey() const;
    /// A trait that names the place to beat is described apart once that place is the top one.
    std::string GetDescriptionKey(int targetPosition) const;
    std::string GetStatusKey() const;

    TraitId id;
    std::string_view key;  // The stem of its text keys.
    bool isPositive = false;
    TraitCategory category = TraitCategory::Form;
    int level = 1;              // Only a higher level displaces a held trait, and nothing displaces the top level.
    int duration = kUntilLost;  // Races.
    int weight = kCertainWeight;
    std::array<TraitId, 2> excludedIds = {TraitId::None, TraitId::None};

    TraitTrigger gainTrigger = TraitTrigger::RaceEvent;
    TraitPredicate gainCondition = nullptr;  // Always, when there is none.
    bool allowedOutsidePlayerTeam = true;
    TraitTrigger lossTrigger = TraitTrigger::RaceEvent;
    TraitPredicate lossCondition = nullptr;  // Never, when there is none.
    bool lostOnTeamChange = false;
    TraitAction onAdded = nullptr;
    TraitAction onRace = nullptr;
    bool namesTargetPosition = false;  // Its description names the place to beat.

    int attributeBonus = 0;
    int marketabilityBonus = 0;
    Money contractValueChange = 0;  // On the wage demand per race.

    // Zero where there is no news.
    FeedCategory gainedTweet{};
    FeedCategory holdingTweet{};
    FeedCategory lostTweet{};
};

/// The sixteen driver traits.
class TraitDefinitionTable {
public:
    static std::span<const TraitDefinition> GetAll();
    /// Null for an index or id that no trait has.
    static const TraitDefinition* GetByIndex(int index);
    static const TraitDefinition* FindById(TraitId id);
};

}  // namespace undercut
