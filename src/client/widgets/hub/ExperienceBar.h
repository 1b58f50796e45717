#pragma once

#include <cstdint>

#include "engine/UiFwd.h"

namespace undercut {

/// Slides in over any screen when the player gains experience, fills up, and leaves.
class ExperienceBar : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Takes the level and the points from before the gain.
    void Show(int oldLevel, std::int64_t oldPoints);

protected:
    void OnDisable() override;

private:
    Coroutine Play(int oldLevel, std::int64_t oldPoints);
    Coroutine Fill(int level, std::int64_t from, std::int64_t to);
    void Draw(int level, std::int64_t points);

    Ref<Animator> animator, levelUpAnimator;
    Ref<Label> levelText, progressText;
    Ref<Graphic> badgeTint;
    Ref<Image> progressBar;

    bool isPlaying = false;  // From a gain until the bar has closed again.
    int shownLevel = 1;
    std::int64_t shownPoints = 0;
};

}  // namespace undercut
