/*
 * Edits a draft of a person's names, handle, date of birth and country, which reaches the person
 * only on `Apply`. `SetData` loads the inputs, `birthDate` and `country` from the person; the
 * buttons and popups then replace the last two. Edits by the player end in `OnEdited`, which
 * redraws the summary and emits `changed`. `SetData` has to come before `Apply` or a redraw, as
 * both dereference `country`.
 */
#include "client/screens/management/editors/PersonNamePanel.h"

#include "base/Lists.h"
#include "base/Strings.h"
#include "client/screens/management/editors/Pickers.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/text/TextArgs.h"
#include "model/text/TokenResolver.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

DateTime GetGameDate() {
    return Game::Current().clock->GetDate();
}

/// Without its leading sign.
std::string GetBareHandle(Person& person) {
    // A literal handle has no sign to drop. Any other is resolved and stripped of tags first, so
    // that the character dropped is the sign and not part of a tag.
    if (person.keyTextIsLiteral || person.keyText.empty()) return person.keyText;
    const std::string handle = GameUtility::StripTags(person.GetKeyText());
    return Strings::Substring(handle, 1, Strings::Length(handle));
}

}  // namespace

REGISTER_BEHAVIOUR(PersonNamePanel);

void PersonNamePanel::Wire(Fields& fields) {
    WIRE(fields, firstNameInput, lastNameInput, handleInput, handleRow, fullNameText, summaryText, ageText,
         birthDateText, countryText, youngerButton, olderButton, birthDateButton, countryButton);
    for (const auto& input : {firstNameInput, lastNameInput, handleInput})
        input->valueChanged.Connect(*this, &PersonNamePanel::OnEdited);
    youngerButton->OnClick(*this, [this] { SetBirthDate(birthDate.AddYears(1)); });
    // A year older means born a year earlier, hence the minus.
    olderButton->OnClick(*this, [this] { SetBirthDate(birthDate.AddYears(-1)); });
    birthDateButton->OnClick(*this, [this] { PickBirthDate(); });
    countryButton->OnClick(*this, [this] { PickCountry(); });
}

void PersonNamePanel::SetData(Trackable* subject) {
    DataPanel::SetData(subject);
    Person& person = Required(GetData<Person>());
    birthDate = person.birthDate;
    // The inputs are filled silently: `OnEdited` would otherwise redraw with `country` still null,
    // or still the previous person's.
    firstNameInput->SetTextWithoutNotify(person.firstName);
    lastNameInput->SetTextWithoutNotify(person.lastName);
    handleInput->SetTextWithoutNotify(GetBareHandle(person));
    // `Apply` reads this row's state too, so a player's handle is neither shown nor written.
    handleRow->SetActive(!GetData<PlayerProfile>());
    country = &person.nationality.GetCountry();
    RefreshSummary();
}

void PersonNamePanel::Apply() {
    Person& person = Required(GetData<Person>());
    const std::string first = Strings::Trim(firstNameInput->GetText());
    const std::string last = Strings::Trim(lastNameInput->GetText());
    if (first != person.firstName || last != person.lastName) person.SetName(first, last);

    // The feed signs every handle itself, and the field showed this one without its sign. A space after a typed
    // sign goes with the sign, rather than stand as an underscore in front of the handle.
    std::string handle = Strings::Trim(handleInput->GetText());
    // Loops because several signs may have been typed. Two signs, a space and "ann b" come down to
    // "ann b", which is stored as "ann_b".
    while (handle.starts_with(TokenResolver::kHandlePrefix))
        handle = Strings::Trim(std::string_view(handle).substr(TokenResolver::kHandlePrefix.size()));
    handle = Strings::Replace(handle, " ", "_");
    // An emptied field keeps the handle the person had.
    if (handleRow->IsActiveSelf() && !handle.empty()) person.SetKeyText(handle, true);
    person.birthDate = birthDate;
    person.nationality.Set(*country);
}

int PersonNamePanel::GetAge() const {
    // Works from the draft date, not the person's, so the portrait panel can show the face at the
    // age being edited.
    return GameUtility::GetAgeInYears(birthDate, GetGameDate());
}

void PersonNamePanel::SetBirthDate(DateTime date) {
    const DateTime today = GetGameDate();
    // The earliest date is one day short of turning 101, the latest is the sixteenth birthday. On
    // 10 May 2024 that allows 11 May 1923 to 10 May 2008.
    birthDate = std::clamp(date, today.AddYears(-kOldest - 1).AddDays(1), today.AddYears(-kYoungest));
    OnEdited();
}

void PersonNamePanel::PickBirthDate() {
    // The last year offered still holds dates that are too recent by some months; `SetBirthDate`
    // pulls those back. Cancelling needs no callback, since the draft is untouched until a date is
    // confirmed.
    PopupLayer::GetPopup<DatePickerPanel>().Show([this](DateTime date) { SetBirthDate(date); }, {}, birthDate,
                                                 GetGameDate().Year() - kYoungest);
}

void PersonNamePanel::PickCountry() {
    PopupLayer::GetPopup<PickerPopup>().Show(
        [this](const Country& picked) {
            // Only the address is kept, so the country must outlive the panel's use of it. The
            // picker hands out entries of the database's table.
            country = &picked;
            OnEdited();
        },
        country);
}

void PersonNamePanel::OnEdited() {
    if (!GetData()) return;
    RefreshSummary();
    changed.Emit();
}

void PersonNamePanel::RefreshSummary() {
    const int age = GetAge();
    // At either limit a further step would only be clamped back, so its button is disabled.
    youngerButton->SetInteractable(age > kYoungest);
    olderButton->SetInteractable(age < kOldest);
    GameUtility::SetNumberText(ageText, age);
    // As Apply will store it: white space around either name would show as a double space between them.
    const std::string first = Strings::Trim(firstNameInput->GetText());
    // The outer trim drops the joining space when one name is empty: "" and "Lee" give "Lee".
    fullNameText->SetLiteralText(Strings::Trim(first + " " + Strings::Trim(lastNameInput->GetText())));

    birthDateText->SetText(GameUtility::FormatDate(birthDate, GameUtility::DateStyle::DayMonthYear));

    LocalisedText::SetText(country->nameKey, countryText);
    // These arguments are static and shared with other texts, so they are filled right before the
    // summary is set.
    TextArgs::text2 = Localisation::GetText(country->nameKey);
    TextArgs::number = age;
    LocalisedText::SetText("PersonEditor.Summary", summaryText);
}

}  // namespace undercut
