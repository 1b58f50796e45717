#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

/// The commanded car's driving style, engine mode and team order, which reach the driver as soon as they are chosen.
class InstructionTogglesPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Shows the car's instructions without sending any.
    void Bind();

private:
    template <class Instruction, class Sender>
    void Listen(const std::vector<Ref<Toggle>>& toggles, Sender send);

    // Each by the value of its instruction.
    std::vector<Ref<Toggle>> engineModes;
    std::vector<Ref<Toggle>> drivingStyles;
    std::vector<Ref<Toggle>> teamOrders;
    Ref<GameObject> lockedIndicator;
    Ref<Label> letPassTitle;  // Names the team-mate as a woman or a man.
};

}  // namespace undercut
