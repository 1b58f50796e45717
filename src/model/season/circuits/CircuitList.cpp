/*
 * Owns one Circuit for each row of the circuit table and searches them one by one, by id or by
 * venue name. The searches by name all go through GetVariants, which gathers a venue's layouts in
 * variant order. The pointers handed out are borrowed, and Initialise invalidates them because it
 * destroys the old circuits.
 */
#include "model/season/circuits/CircuitList.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/database/GameDatabase.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(CircuitList);

void CircuitList::Initialise() {
    circuits.clear();
    for (const CircuitDefinition& row : GameDatabase::Get().circuitTable.rows) {
        circuits.emplace_back(std::make_unique<Circuit>())->Bind(row);
    }
}

void CircuitList::OnLoaded() {
    for (const auto& circuit : circuits) circuit->Rebind();
}

int CircuitList::GetCount() const {
    return Count(circuits);
}
Circuit& CircuitList::GetCircuit(int index) const {
    return *At(circuits, index);
}

Circuit* CircuitList::FindById(int id) const {
    const auto found = std::ranges::find(circuits, id, &Circuit::id);
    return found == circuits.end() ? nullptr : found->get();
}

Circuit* CircuitList::Find(std::string_view nameKey, int variant) const {
    const std::vector<Circuit*> variants = GetVariants(nameKey);
    const auto found = std::ranges::find(variants, variant, &Circuit::GetVariant);
    return found == variants.end() ? nullptr : *found;
}

Circuit* CircuitList::FindLastByName(std::string_view nameKey) const {
    const std::vector<Circuit*> variants = GetVariants(nameKey);
    return variants.empty() ? nullptr : variants.back();
}

int CircuitList::CountByName(std::string_view nameKey) const {
    return Count(GetVariants(nameKey));
}

std::vector<Circuit*> CircuitList::GetVariants(std::string_view nameKey) const {
    std::vector<Circuit*> variants;
    for (const auto& circuit : circuits) {
        if (circuit->GetDefinition().venueName == nameKey) variants.push_back(circuit.get());
    }
    // The stable sort keeps table order between equal variants, so Find returns the earliest such
    // row and FindLastByName the latest.
    std::ranges::stable_sort(variants, {}, &Circuit::GetVariant);
    return variants;
}

void CircuitList::Serialise(Archive& archive) {
    archive("circuits", circuits);
    // The other methods dereference entries without a test, so a null must be caught here.
    archive.Require(!Contains(circuits, nullptr), "a circuit is missing");
}

}  // namespace undercut
