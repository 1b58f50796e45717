#pragma once

#include <functional>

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

    /// Takes the prospect out of focus.
    void SetProspect(YoungDriver& shown);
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

/// A prospect's ability from report to report, with a numbered mark and a note wherever a trait came to light.
class ProspectReportChart : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null draws nothing.
    void Bind(YoungDriver* prospect);

private:
    void ShowTraits(YoungDriver& prospect);

    Ref<LineGraphic> line;
    Ref<UiItemList> notes;  // Optional; without it the chart is only a line.
};

/// The story behind one mark of a `ProspectReportChart`.
class ReportNoteMarker : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(int number, const TraitRule& rule, bool negative);

private:
    Ref<Label> numberText, nameText, descriptionText;
};

}  // namespace undercut
