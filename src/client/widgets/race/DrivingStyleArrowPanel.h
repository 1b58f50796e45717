#pragma once

#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

class SpriteLibraryImage;
class TyreCompoundIcon;
class TyreSet;

/// The fitted tyres, with an arrow for how hard the driver is leaning on them.
class DrivingStyleArrowPanel : public CarRowWidget {
public:
    void Wire(Fields& fields) override;
    void Refresh() override;
    bool HasTyreSetChanged() const;

private:
    Ref<TyreCompoundIcon> tyreIcon;
    Ref<GameObject> wornWarning;
    Ref<Label> tyreNameText;
    Ref<Label> conditionText;
    Ref<SpriteLibraryImage> arrow;
    Ref<TyreSet> tyreSet;
};

}  // namespace undercut
