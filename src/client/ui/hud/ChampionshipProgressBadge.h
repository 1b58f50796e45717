#pragma once

#include <vector>

#include "engine/UiFwd.h"
#include "model/game/GameCounters.h"

namespace undercut {

/// A count of things that the player has not looked at yet; out of sight at zero.
class ChampionshipProgressBadge : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetCounters(std::vector<GameCounter> keys);

protected:
    void OnEnable() override;
    /// Polls about once a second of real time, so also while the game is paused.
    void Update() override;

private:
    /// Before the first race the badge keeps out of the way of a hint on the screen that is not yet read through.
    void CheckTutorial();
    int GetCount() const;
    void Refresh();

    std::vector<GameCounter> counterKeys;
    bool hideAfterSeason = false;
    Ref<Label> countText;
    float refreshInterval = 1;  // Seconds.
    float timer = 0;            // Seconds until the next refresh.
    int lastCount = -1;
    bool suppressed = false;
};

}  // namespace undercut
