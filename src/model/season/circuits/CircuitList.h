#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "model/season/circuits/Circuit.h"

namespace undercut {

/// Every circuit of the game, in the order of the circuit table. Searches give null when nothing matches.
class CircuitList : public ModelObject {
public:
    void Initialise();
    void OnLoaded();

    int GetCount() const;
    Circuit& GetCircuit(int index) const;
    Circuit* FindById(int id) const;
    Circuit* Find(std::string_view nameKey, int variant) const;
    Circuit* FindLastByName(std::string_view nameKey) const;
    int CountByName(std::string_view nameKey) const;
    /// The layouts of one venue, lowest variant first.
    std::vector<Circuit*> GetVariants(std::string_view nameKey) const;

    void Serialise(Archive& archive) override;

private:
    std::vector<std::unique_ptr<Circuit>> circuits;
};

}  // namespace undercut
