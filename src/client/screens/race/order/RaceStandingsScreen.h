#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class StandingsPanel;

/// The live timing of the whole field; the session waits while it is shown.
class RaceStandingsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override { return GoHomeOnBack(); }
    bool GoHomeOnBack() override;

protected:
    void Update() override;

private:
    void RefreshRows();

    std::vector<Ref<StandingsPanel>> rows;
    bool resumeOnHide = false;
    float countdown = 0;  // Real seconds.
};

}  // namespace undercut
