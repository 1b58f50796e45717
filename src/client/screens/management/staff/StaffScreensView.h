#pragma once

#include "base/Service.h"
#include "model/people/staff/StaffView.h"

namespace undercut {

/// Answers what the staff roster asks of the screens.
class StaffScreensView final : public StaffView {
private:
    void OnRosterChanged(bool quiet) override;
    void OnContractRenewed(int slot) override;
    void PlayCardAnimation(int slot) override;

    Service<StaffView> service{*this};
};

}  // namespace undercut
