#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class NextRacePanel;

/// Introduces the weekend's event over the circuit, and leads to qualifying.
class SeasonIntroScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }

    /// Shows a screen once the paddock has had its say about the session ahead; a single event has no feed.
    static void ShowAfterPreviewPosts(std::string_view screenName);

private:
    Ref<Button> continueButton;
    Ref<NextRacePanel> racePanel;
};

}  // namespace undercut
