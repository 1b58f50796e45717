#pragma once

#include <array>

#include "base/Color.h"
#include "client/scene/trophy/TrophyModels.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class Championship;
class ParticleSystem;
struct DragInfo;

/// A trophy that turns slowly in falling confetti, and that the player can spin. Its item is TrophyView.qml.
class TrophyModelView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// For the player's best finish in the weekend's race; off the podium the trophy stays as it is.
    void ShowForLastRace();
    void ShowForChampionship(const Championship& championship);
    /// 0 is gold. Any index without a trophy changes nothing.
    void ShowTrophyByIndex(int index);
    /// Confetti in these colours instead of the player's team's.
    void SetColours(Color a, Color b);

    Ref<GameObject> shownTrophy;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowCurrent();
    void OnDragging(const DragInfo& drag);

    std::array<Ref<GameObject>, kTrophyCount> trophies;
    std::array<Ref<ParticleSystem>, 2> confetti;
    bool customColours = false;
    float spin = 0;      // Degrees a frame.
    float idleTime = 0;  // Seconds since the last drag.
};

}  // namespace undercut
