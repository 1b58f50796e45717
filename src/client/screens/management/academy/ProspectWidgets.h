#pragma once

#include <functional>
#include <optional>
#include <span>

#include "base/Vector.h"
#include "engine/UiFwd.h"

namespace undercut {

class UiItemList;
class YoungDriver;
class YoungDriverPersonCard;
struct TraitRule;

/// Asks whether the player really wants to drop the prospect from the programme.
void ConfirmProspectRelease(YoungDriver& prospect, std::function<void()> onReleased);

/// A change as arrows and a signed number; hidden when there is none.
class DeltaIndicator : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// A double arrow for more than one step.
    void ShowLevel(int change) { Show(change, change > 1 || change < -1); }
    /// A single arrow, however large the change.
    void ShowSign(int change) { Show(change, false); }

private:
    void Show(int change, bool isDouble);

    Ref<Image> arrow;
    Ref<Label> changeText;
};

/// A prospect in the report on a race weekend: what has come to light, and the player's two decisions.
class YoungDriverTraitPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Takes the prospect out of focus, unless `keepsFocus` and the prospect is the one already in focus here.
    void SetProspect(YoungDriver& shown, bool keepsFocus = false);
    void Refresh();
    /// Null unless the prospect is in focus.
    YoungDriver* GetFocused() const;

    std::function<void()> onChanged;  // After a change of focus, or a release.

private:
    void ShowRule(const TraitRule* rule);

    Ref<YoungDriverPersonCard> card;
    Ref<Label> titleText, descriptionText, focusLabel, focusPointsText;
    Ref<DeltaIndicator> abilityChange, talentChange, workEthicChange, characterChange, charismaChange;
    Ref<Toggle> focusToggle;
    Ref<Button> releaseButton;
    Ref<Animator> focusAnimator;

    Ref<YoungDriver> prospect;
};

/// One week number along a `ProspectReportChart`; the current week is picked out.
class ReportWeekMarker : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Set(bool isCurrent, int number);

private:
    Ref<Label> numberText;
    Ref<GameObject> highlight;
};

/// Something pinned to a `ProspectReportChart` at the week in which a trait came to light.
class ReportChartPin : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Its centre, in shares of the chart's width and height.
    void PlaceAt(Vector2 point);
    /// Its own size and the chart's, laid out first, in the chart's units.
    Vector2 MeasureSize();
    Vector2 GetChartSize() const;

protected:
    /// Shows the pin for a trait, or hides it for none; true when shown.
    bool Reveal(const TraitRule* rule);

private:
    Ref<CanvasGroup> group;
};

/// The badge at the week in which a trait came to light, pointing the way the rating went.
class ReportPointLabel : public ReportChartPin {
public:
    void Wire(Fields& fields) override;
    /// Null hides it.
    void Show(const TraitRule* rule, bool down);

private:
    Ref<CanvasGroup> upPart, downPart;
};

/// What came to light, pinned to the chart beside its badge.
class ReportNoteMarker : public ReportChartPin {
public:
    void Wire(Fields& fields) override;
    /// Null hides it.
    void Show(const TraitRule* rule, bool negative);

private:
    Ref<Label> nameText, descriptionText;
};

/// A prospect's rating week by week through the season, against the talent it may grow into, with a badge and a
/// note wherever a trait came to light. Without its scroll view and markers it is only a line, to compare with.
class ProspectReportChart : public Behaviour {
public:
    static constexpr int kShownWeeks = 16;  // At once; the rest of the season is scrolled to.
    static constexpr int kWeeksBeforeNow = 5;

    void Wire(Fields& fields) override;
    /// Null draws nothing.
    void Bind(YoungDriver* prospect);

    /// Where the notes go, one for each badge, so that none covers another and none leaves the chart: each as near
    /// as it can be to a fifth of the chart's height from its badge, towards the middle, and clear of the badges
    /// where there is room. The latest note is placed first; an older one with no room left stays hidden (null), as
    /// its badge still shows. In the chart's units, with y up from its bottom edge.
    static std::vector<std::optional<Rect>> PlaceNotes(std::span<const Rect> badges, std::span<const Vector2> noteSizes,
                                                       Vector2 chartSize);

private:
    void UpdateWeekAxis(int span);
    void PlotEntries(const YoungDriver& prospect, int span);
    void ShowTraits(YoungDriver& prospect);
    void PlaceShownNotes(std::span<const Vector2> pins);

    Ref<LineGraphic> line;
    Ref<ScrollView> scroll;
    std::vector<Ref<ReportWeekMarker>> weekMarkers;
    std::vector<Ref<ReportPointLabel>> pointLabels;
    std::vector<Ref<ReportNoteMarker>> noteMarkers;  // One for each point label.
    std::vector<Vector2> points;
};

}  // namespace undercut
