#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class StaffMember;
class StaffStatRow;
class TogglePair;

/// One place on the list of staff candidates, with the buttons that hire them or turn them down.
class PersonCardButtons : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null shows a free place.
    void SetPerson(StaffMember* shown);

private:
    void RemoveCandidate();

    Ref<GameObject> filledObject, emptyObject, removedMarker;
    Ref<StaffStatRow> statRow;
    Ref<Button> hireButton, removeButton;

    Ref<StaffMember> candidate;
};

/// The candidates who would join the player's staff.
class StaffMarketScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;

private:
    void Refresh();

    std::vector<Ref<PersonCardButtons>> rows;
    std::vector<Ref<TogglePair>> sortTabs;
    Ref<Label> capacityText;

    int sortColumn = 0;
    bool ascending = true;
};

}  // namespace undercut
