#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <vector>

namespace undercut {

class SpriteKeyImage;

/// Whether a type of part can be designed, and the way to its design, its result or the upgrade that it needs.
class PartDesignTile : public Behaviour {
public:
    enum class State { Standard = 0, Locked = 1, Available = 2, Designing = 3, Finished = 4 };

    void Wire(Fields& fields) override;

    void Refresh();

private:
    State GetState() const;
    void OnDesign();

    CarPartType partType = CarPartType::None;
    Ref<SpriteKeyImage> typePicture;
    Ref<Label> typeNameText, purposeText, costText, durationText, lockedText, designingText;
    Ref<Image> progressBar;
    Ref<Button> designButton, upgradeButton, resultButton;
    Ref<Animator> unlockAnimator;
};

/// The six types of part, to choose one to design.
class PartChoiceScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    std::vector<Ref<PartDesignTile>> tiles;
};

}  // namespace undercut
