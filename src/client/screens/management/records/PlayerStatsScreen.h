#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class PortraitHolder;
class UiItemList;

/// The team principal's level, time played and career in figures.
class PlayerStatsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void Hide() override;

private:
    void ShowLevel();
    void ShowPlayTime();
    void ShowFigures();

    Ref<PortraitHolder> portrait;
    Ref<Label> nameText, levelText, levelProgressText, playTimeText, playerTypeText;
    Ref<Image> levelBar;
    Ref<Graphic> levelTint;
    Ref<Button> recordsButton;
    Ref<UiItemList> figures;
};

}  // namespace undercut
