/*
 * Tells whether a token object is nothing and builds the text context that agrees with it, with
 * IsNothing run first so that ContextMaker can dereference its pointers unchecked.
 */
#include "model/text/TokenObject.h"

#include "base/Lists.h"
#include "model/database/CircuitTable.h"
#include "model/people/Person.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {
namespace {

// Indexed by CarPartType, so the order must follow the enum.
constexpr const char* kPartTemplateKeys[] = {"Part.Brakes",  "Part.Engine",   "Part.Suspension",
                                             "Part.Gearbox", "Part.RearWing", "Part.FrontWing"};

struct ContextMaker {
    TextContext operator()(Person* person) const { return {.gender = person->gender}; }
    TextContext operator()(Team* team) const { return {.templateKey = "Team." + std::to_string(team->id)}; }
    TextContext operator()(CarPartType type) const { return {.templateKey = At(kPartTemplateKeys, type)}; }
    TextContext operator()(const Circuit* circuit) const {
        return {.templateKey = std::string(TextKeyOf(circuit->GetDefinition().nameEnum))};
    }
    TextContext operator()(Championship* championship) const {
        // Tier 2 gives the keys Series.2 and Championship.2.
        const std::string tier = std::to_string(championship->tier);
        return {.templateKey = "Series." + tier, .fullNameTemplateKey = "Championship." + tier};
    }
    // Takes the alternatives without a case above, such as sponsors and traits.
    TextContext operator()(const auto&) const { return {.templateKey = ""}; }
};

}  // namespace

bool IsNothing(const TokenObject& object) {
    return std::visit(
        []<typename Held>(Held held) {
            // Only pointers can be null; among the rest monostate alone is nothing, so an
            // InertObject and CarPartType::None still count as something.
            if constexpr (std::is_pointer_v<Held>) return held == nullptr;
            return std::is_same_v<Held, std::monostate>;
        },
        object);
}

TextContext TextContextOf(const TokenObject& object) {
    return IsNothing(object) ? TextContext{} : std::visit(ContextMaker{}, object);
}

}  // namespace undercut
