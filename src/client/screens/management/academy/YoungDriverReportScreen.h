#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class YoungDriver;
class YoungDriverTraitPanel;

/// The prospects' news after a race weekend. The player goes on once at least one of them is in focus.
class YoungDriverReportScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    void RefreshPanels();
    std::vector<YoungDriver*> GetFocused() const;

    std::vector<Ref<YoungDriverTraitPanel>> panels;  // By slot.
};

}  // namespace undercut
