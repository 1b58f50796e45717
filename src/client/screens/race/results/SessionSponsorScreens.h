#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class NextRacePanel;
class SponsorDeal;
class SponsorOfferRow;

/// What the screens about the weekend's sponsor target share.
class SessionSponsorScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    /// Not called when no target is at stake.
    virtual void ShowDeal(const SponsorDeal& deal) = 0;

    Ref<SponsorOfferRow> offerRow;

private:
    Ref<NextRacePanel> racePanel;
    Ref<Label> sessionTypeText;
};

/// Before a session: the result that the sponsor wants.
class SessionSponsorResultScreen : public SessionSponsorScreen {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void GetStyleForGameMode() override { HideBars(); }

private:
    void ShowDeal(const SponsorDeal& deal) override;
    static void OnContinue();

    Ref<Button> continueButton;
};

/// After a session: whether the sponsor got that result.
class SessionSponsorBriefingScreen : public SessionSponsorScreen {
public:
    void Wire(Fields& fields) override;
    bool ReturnFalseHook() override;

private:
    void ShowDeal(const SponsorDeal& deal) override;

    Ref<Label> positionText;
};

}  // namespace undercut
