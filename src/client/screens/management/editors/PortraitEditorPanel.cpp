/*
 * Edits a draft face and gender, and rebuilds the portrait after each change. The selectors only
 * emit a step and display an option; `PortraitEditorPanel` owns the draft, applies the step,
 * refreshes every selector and emits `changed`. The age shown comes from the name panel, whose own
 * edits also redraw the face. Nothing reaches the person until `Apply`.
 */
#include "client/screens/management/editors/PortraitEditorPanel.h"

#include "client/screens/management/editors/PersonNamePanel.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "model/people/drivers/Driver.h"

namespace undercut {

REGISTER_BEHAVIOUR(PortraitPartSelector);
REGISTER_BEHAVIOUR(PortraitEditorPanel);

void PortraitPartSelector::Wire(Fields& fields) {
    WIRE(fields, part, previousButton, nextButton, optionText, swatch);
    previousButton->OnClick(*this, [this] { stepped.Emit(-1); });
    nextButton->OnClick(*this, [this] { stepped.Emit(1); });
}

void PortraitPartSelector::Refresh(const Portrait& portrait, Gender gender, bool isDriver) {
    // What the face was given stays until the player steps it, as a driver's own shades beyond the options.
    const int option = portrait.GetPart(part);
    // Drivers have their own number of hair styles; for other parts, and for other people, the
    // general count holds.
    const int count = isDriver && part == PortraitPart::HairStyle ? Portrait::GetDriverHairStyleCount(gender)
                                                                  : Portrait::GetOptionCount(part, gender);
    previousButton->SetInteractable(option > 0);
    // An option past the end can only be stepped back: with 5 options and option 7, next is
    // disabled and previous stays enabled.
    nextButton->SetInteractable(option < count - 1);

    const bool isColour = part == PortraitPart::SkinTone || part == PortraitPart::HairColour;
    swatch->SetActive(isColour);
    optionText->SetActive(!isColour);
    if (isColour) {
        swatch->SetColour(part == PortraitPart::SkinTone ? Portrait::GetSkinTone(option)
                                                         : Portrait::GetHairColour(option));
    } else {
        LocalisedText::SetText(Portrait::GetOptionKey(part, option), optionText);
    }
}

void PortraitEditorPanel::Wire(Fields& fields) {
    WIRE(fields, holder, namePanel, maleToggle, femaleToggle, randomButton, facialHairRow, selectors);
    namePanel->changed.Connect(*this, [this] {
        // `Refresh` requires a person, while the name panel may report before this panel has one.
        if (GetData()) Refresh();
    });
    randomButton->OnClick(*this, [this] { Randomise(); });
    for (const auto& [toggle, chosen] : {std::pair(maleToggle, Gender::Male), {femaleToggle, Gender::Female}}) {
        toggle->OnChanged(*this, [this, chosen](bool isOn) {
            // A new gender brings a new random face. Choosing the gender already set changes
            // nothing, so the edited face survives.
            if (isOn && std::exchange(gender, chosen) != chosen) Randomise();
        });
    }
    for (const auto& selector : selectors) {
        // The part is copied when the handler is connected; changing a selector's `part`
        // afterwards would not change what it steps.
        selector->stepped.Connect(*this, [this, part = selector->part](int step) {
            portrait.SetPart(portrait.GetPart(part) + step, part, gender);
            // All selectors are refreshed, not just this one, which also updates the limits on its
            // buttons.
            Refresh();
            changed.Emit();
        });
    }
}

void PortraitEditorPanel::SetData(Trackable* subject) {
    DataPanel::SetData(subject);
    const Person& person = Required(GetData<Person>());
    portrait = person.portrait;
    gender = person.gender;
    (gender == Gender::Male ? maleToggle : femaleToggle)->SetIsOnWithoutNotify(true);
    // This reads the name panel's age, so give that panel the person first; otherwise the face is
    // built at the age it held before.
    Refresh();
}

void PortraitEditorPanel::Apply() {
    Person& person = Required(GetData<Person>());
    person.portrait = portrait;
    person.gender = gender;
}

bool PortraitEditorPanel::IsForDriver() const {
    return GetData<Driver>() != nullptr;
}

void PortraitEditorPanel::Randomise() {
    // Rolls the draft only, using the gender just chosen, so `gender` must be set before this is
    // called.
    portrait.GenerateRandom(gender, IsForDriver(), false);
    Refresh();
    changed.Emit();
}

void PortraitEditorPanel::Refresh() {
    facialHairRow->SetActive(gender == Gender::Male);
    for (const auto& selector : selectors) selector->Refresh(portrait, gender, IsForDriver());
    // The person is passed along, but face, gender and age are the edited ones, so the preview
    // runs ahead of what is stored.
    holder->Build(Required(GetData<Person>()), portrait, gender, namePanel->GetAge());
}

}  // namespace undercut
