#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Switches its button off in the part of the year in which its action has no use.
class SeasonActionButton : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    Ref<Button> button;
    bool disableAfterLastEvent = false;
    bool disableOutOfSeason = false;
};

/// Leads to part design, and says how many more kinds of part the factory has learnt to design.
class UpgradeProgressButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Button> button;
    Ref<Label> countText;
};

}  // namespace undercut
