#pragma once

#include "engine/UiFwd.h"

#include <vector>

namespace undercut {

class PipBar;

/// The player's sponsor slots at a glance: filled, locked, or with offers waiting.
class SponsorSummaryWidget : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    std::vector<Ref<GameObject>> slots;
    Ref<Label> countText;
};

/// The team's sponsor appeal in the bottom bar, while the sponsors screen is up.
class SponsorAppealBar : public Behaviour {
public:
    void Wire(Fields& fields) override;

private:
    void Refresh();

    Ref<GameObject> appealObject;
    Ref<PipBar> appealPips;
};

}  // namespace undercut
