#pragma once

#include <array>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class CategoryIconRow;
class PortraitHolder;
class RatingGauge;
class TintedTextureImage;

/// One quality of the new car, counted up beside what the team expected.
class RevealRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Shades the bar beyond `limit`, the share of it that the team's series allows.
    void ShowLimit(float limit);
    /// Shows the notes that belong to the lower series that the team races in, and none in the top one.
    void ShowSeriesNotes(int tier);

    Ref<Image> bar;
    Ref<Label> valueText;

private:
    Ref<Graphic> outOfReachBand;
    std::vector<Ref<GameObject>> lowestSeriesObjects, middleSeriesObjects;
};

/// Unveils next year's car in stages: its tyre and fuel ratings, what its parts gained, its chassis points, and its
/// place in the field. The car is built already; this only shows it.
class CarComparisonRevealScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    enum class Stage { Values, Chassis, Ranking };

    void SetupStage(Stage next);
    Coroutine RevealValues();
    Coroutine RevealRating(Ref<RevealRow> row, float expected, float rating);
    Coroutine RevealChassis();
    Coroutine RevealRanking();

    Ref<TintedTextureImage> teamImage;
    Ref<Graphic> teamTint;
    Ref<Label> teamText;
    std::array<Ref<GameObject>, 3> panels;  // By stage.
    Ref<RevealRow> tyreRow, fuelRow, pointsRow;
    std::array<Ref<PortraitHolder>, 2> driverPortraits;
    std::array<Ref<Label>, 2> driverNames;
    std::array<Ref<CategoryIconRow>, 2> awardIcons;
    std::array<Ref<GameObject>, 2> noAwardObjects;
    Ref<Image> rankFill;
    Ref<Label> rankText;
    Ref<RatingGauge> driverRankGauge, teamRankGauge;

    Stage stage = Stage::Values;
};

}  // namespace undercut
