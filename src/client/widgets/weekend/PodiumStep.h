#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class PortraitHolder;
class TintedTextureImage;
struct RaceResultEntry;

/// One of a race's first three, on their step.
class PodiumStep : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const RaceResultEntry& result);

private:
    Ref<PortraitHolder> portrait;
    Ref<TintedTextureImage> teamImage;
    Ref<Graphic> teamColour;
    Ref<Label> positionText;
    Ref<Label> nameText;
    Ref<Label> teamText;
    Ref<Label> pointsText;
    Ref<Label> standingText;
};

}  // namespace undercut
