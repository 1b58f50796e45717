#pragma once

#include "client/ui/navigation/ScreenWithTabs.h"

namespace undercut {

/// A tabbed screen with two uses. Without data it is a step of a new career, and continue walks through its tabs. With
/// data it edits that object: continue saves and back discards, each after asking.
class EditorScreen : public ScreenWithTabs {
public:
    bool ReturnFalseHook() override;
    bool GoHomeOnBack() override;

protected:
    /// Ends a `Show`, once the panels are filled.
    void BeginEditing(std::string_view editTitleKey);
    bool IsEditing() const { return get_Data() != nullptr; }
    void MarkChanged() { changed = true; }

    /// Writes what the panels hold.
    virtual void Commit() = 0;
    virtual std::string_view GetNextSetupScreen() const = 0;
    virtual void LeaveAfterSaving();

private:
    void PointAtBlankInput();

    bool changed = false;
};

}  // namespace undercut
