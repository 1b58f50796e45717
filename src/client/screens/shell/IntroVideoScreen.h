#pragma once

#include "client/app/modes/GameMode.h"
#include "client/ui/navigation/ScreenBase.h"
#include "model/game/GameState.h"

namespace undercut {

class Circuit;
class ClipPlayer;

enum class IntroCue { None = 0, Championship = 1, Venue = 2 };

/// A clip, and where the game goes after it; a caller sets one of the three ways on.
struct IntroVideo {
    std::string videoName;  // The clip's scene.
    IntroCue cue = IntroCue::None;
    bool skippable = true;
    std::string nextScreen;
    GameStateId nextState = GameStateId::None;
    GameModeId nextMode = GameModeId::None;
};

/// Plays a title card over the whole window, and moves on when it ends, fails or is skipped.
class IntroVideoScreen : public ScreenBase {
public:
    static IntroVideoScreen& Get();
    static std::string GetVenueClip(const Circuit& circuit);
    static std::string GetChampionshipClip(int tier);

    /// Before showing the screen.
    void Setup(IntroVideo toPlay) { video = std::move(toPlay); }

    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;
    void GetStyleForGameMode() override { HideBars(); }

protected:
    void Update() override;

private:
    void Finish();

    Ref<ClipPlayer> player;
    IntroVideo video;
    float elapsed = 0;  // Seconds of playing.
    bool finished = false;
};

}  // namespace undercut
