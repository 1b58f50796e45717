#pragma once

#include <functional>

#include "client/widgets/controls/DataPanel.h"
#include "model/people/Portrait.h"

namespace undercut {

class PersonNamePanel;
class PortraitHolder;

/// Steps one part of a face through its options.
class PortraitPartSelector : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Brings the part within its options, and shows it.
    void Refresh(const Portrait& portrait, Gender gender, bool isDriver);

    PortraitPart part = PortraitPart::Variant;
    Signal<int> stepped;  // By -1 or 1.

private:
    Ref<Button> previousButton, nextButton;
    Ref<Label> optionText;
    Ref<Graphic> swatch;  // In place of the text, for the two colours.
};

/// Edits a copy of a person's face and gender, and shows it at the age that the name panel is editing.
class PortraitEditorPanel : public DataPanel {
public:
    void Wire(Fields& fields) override;
    void SetData(Trackable* subject) override;
    void Apply() override;

private:
    bool IsForDriver() const;
    void Randomise();
    void Refresh();

    Ref<PortraitHolder> holder;
    Ref<PersonNamePanel> namePanel;
    Ref<Toggle> maleToggle, femaleToggle;
    Ref<Button> randomButton;
    Ref<GameObject> facialHairRow;
    std::vector<Ref<PortraitPartSelector>> selectors;
    Portrait portrait;
    Gender gender = Gender::Male;
};

}  // namespace undercut
