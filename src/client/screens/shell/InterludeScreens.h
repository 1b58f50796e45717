#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// The first screen: showing it starts the splash.
class ModeSwitchScreen : public ScreenBase {
public:
    void Show() override;
};

/// Covers a scene switch, in the colours of the series when the switch leads to the track.
class SceneTransitionScreen : public ScreenBase {
public:
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }
};

/// The progress of a save or a load.
class VideoScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }

protected:
    void Update() override;

private:
    Ref<GameObject> loadingLayout;
    Ref<GameObject> savingLayout;
    Ref<Image> progressBar;
};

}  // namespace undercut
