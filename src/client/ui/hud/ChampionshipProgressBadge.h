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
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    int GetCount() const;
    void Refresh();

    std::vector<GameCounter> counterKeys;
    bool hideAfterSeason = false;
    Ref<Label> countText;
    int lastCount = -1;
};

}  // namespace undercut
