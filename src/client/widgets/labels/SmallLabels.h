#pragma once

#include "engine/UiFwd.h"
#include "engine/ui/PickerWheel.h"

namespace undercut {

/// A grade from 0 (poor) to 4, in a word and a colour.
class EnumValueLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetValue(int grade);

private:
    Ref<Label> valueText;
    Ref<Graphic> valueGraphic;  // Optional.
};

/// One dated marker on the bar of the season's progress.
class AnimatedEnumLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// `month` counts from 1.
    void SetText(int month, int year);
    /// "March 2018"; `month` counts from 1.
    static std::string FormatMonth(int month, int year);
    // These fire the triggers "Reached" and "Achieved" of the animator on the same object, if there is one.
    void PlayReached();
    void PlayAchieved();

    int level = 0;
    float startFill = 0;   // Of the bar, when it sets out from this marker.
    float endFill = 0.5f;  // When it arrives at it.

private:
    Ref<Label> label;
};

/// Numbers the rows of a picker wheel from 1.
class PickerNumberLabel : public UiSelectionBehaviour {
public:
    void SetEntryIndex(PickerWheel& wheel, int index) override;
};

/// Marks the selected one of several labels in bold italics; one that was selected before stays in italics.
class SelectedLabelHighlighter : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Select(GameObject* target);

private:
    Ref<GameObject> selected;
};

}  // namespace undercut
