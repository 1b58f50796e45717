#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class PodiumStep;
class TrophyModelView;

/// The podium, with the trophy that the player's driver has won.
class RaceResultScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    /// The very first press asks for a review instead of moving on.
    bool ReturnFalseHook() override;

private:
    std::array<Ref<PodiumStep>, kPodiumPlaces> steps;  // The winner's first.
    Ref<Label> titleText;
    Ref<Label> raceText;
    Ref<TrophyModelView> trophyView;
};

}  // namespace undercut
