#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// The main menu.
class LinksScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }

private:
    static void StartQuickRace();
};

}  // namespace undercut
