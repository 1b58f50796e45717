#pragma once

#include <chrono>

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

    /// The kind of player that this much play makes, as a "Stats.Type." key's number.
    static int GetPlayTimeCategory(double hours);

protected:
    void Update() override;

private:
    void ShowLevel();
    /// Rewrites the play time when it has moved on by a whole second since it was last shown.
    void RefreshPlayTime();
    void ShowFigures();

    Ref<PortraitHolder> portrait;
    Ref<Label> nameText, levelText, levelProgressText, playTimeText, playerTypeText;
    Ref<Image> levelBar;
    Ref<Graphic> levelTint;
    Ref<Button> recordsButton;
    Ref<UiItemList> figures;
    std::chrono::milliseconds shownPlayTime{-1};
};

}  // namespace undercut
