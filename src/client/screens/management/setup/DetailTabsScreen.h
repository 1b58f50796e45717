#pragma once

#include "client/screens/management/setup/EditorScreen.h"

namespace undercut {

class DataPanel;
class PersonAttributesPanel;
class StaffAttributesPanel;

/// Edits the person that it is shown with, or else the player of a new career.
class DetailTabsScreen : public EditorScreen {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;

protected:
    void Commit() override;
    std::string_view GetNextSetupScreen() const override;
    void LeaveAfterSaving() override;

private:
    std::vector<Ref<DataPanel>> panels;  // In the order of the tabs.
    Ref<PersonAttributesPanel> driverPanel;
    Ref<StaffAttributesPanel> staffPanel;
};

}  // namespace undercut
