#pragma once

#include "base/DateTime.h"
#include "client/widgets/controls/DataPanel.h"

namespace undercut {

struct Country;

/// Edits a person's names, feed handle, date of birth and country.
class PersonNamePanel : public DataPanel {
public:
    static constexpr int kYoungest = 16;
    static constexpr int kOldest = 100;

    void Wire(Fields& fields) override;
    void SetData(Trackable* subject) override;
    void Apply() override;

    /// The age that the date of birth being edited gives today.
    int GetAge() const;

private:
    /// Keeps the age within its limits.
    void SetBirthDate(DateTime date);
    void PickBirthDate();
    void PickCountry();
    void OnEdited();
    void RefreshSummary();

    Ref<InputField> firstNameInput, lastNameInput, handleInput;
    Ref<GameObject> handleRow;
    Ref<Label> fullNameText, summaryText, ageText, birthDateText, countryText;
    Ref<Button> youngerButton, olderButton, birthDateButton, countryButton;
    DateTime birthDate;
    const Country* country = nullptr;
};

}  // namespace undercut
