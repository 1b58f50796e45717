#pragma once

namespace undercut {

/// What the clock, the factory and the sponsors ask of the screens; the client provides it as a service.
class CareerView {
public:
    virtual ~CareerView() = default;

    /// An upgrade or a part design has started, advanced or ended.
    virtual void RefreshBuildProgress() = 0;
    virtual void OpenUpgradeScreen() = 0;
    virtual void OpenDesignScreen() = 0;
    /// Shows the finished design that is waiting to be fitted.
    virtual void OpenDesignResultScreen() = 0;

    virtual bool IsSponsorsScreenShown() const = 0;
    virtual void SelectSponsorSlot(int slot) = 0;

    virtual bool IsRaceScreenShown() const = 0;
    /// The race camera changes its mode at the fastest speed.
    virtual void SetFastCamera(bool fast) = 0;
    /// The game is about to be destroyed, so the camera must let go of whatever it follows.
    virtual void ClearFocus() = 0;
};

}  // namespace undercut
