#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Circuit;

/// A circuit's picture, drawn from its layout.
class CircuitImage : public Behaviour {
public:
    void SetCircuit(const Circuit& newCircuit);
    /// Null once cleared or disabled.
    const Circuit* GetCircuit() const;
    /// Forgets the circuit and keeps its picture.
    void Clear();

protected:
    void OnDisable() override;

private:
    Ref<const Circuit> circuit;
};

}  // namespace undercut
