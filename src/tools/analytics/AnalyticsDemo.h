#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Buttons that each send a sample hit, for trying the hit client against a server.
class AnalyticsDemo : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Sixteen hits that use most of the parameters between them.
    static void SendExampleHits();

protected:
    void Start() override;
};

}  // namespace undercut
