#pragma once

namespace undercut {

/// What the staff roster asks of the screens. Reached through Service, and absent without a window.
class StaffView {
public:
    virtual ~StaffView() = default;

    /// Redraws the staff screen when it is up, and otherwise opens it unless the change was quiet.
    virtual void OnRosterChanged(bool quiet) = 0;
    /// Redraws the current screen and plays the alert of the slot's card.
    virtual void OnContractRenewed(int slot) = 0;
    /// Plays the arrival of a new member on the slot's card.
    virtual void PlayCardAnimation(int slot) = 0;
};

}  // namespace undercut
