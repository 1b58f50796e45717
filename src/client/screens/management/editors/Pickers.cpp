/*
 * Runs the popups that ask for a country, a date or a colour, and sorts the countries for the
 * first. Each `Show` stores the caller's callbacks, sets up the controls and opens the panel.
 * Confirming or cancelling empties the callback it uses before calling it, so a request is
 * answered at most once and the callback may open the same popup again. The country and date
 * popups also drop their callbacks on a scene switch, without answering.
 */
#include "client/screens/management/editors/Pickers.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/database/GameDatabase.h"
#include "text/TextUtility.h"

namespace undercut {

REGISTER_BEHAVIOUR(CountryPickerItem);
REGISTER_BEHAVIOUR(PickerPopup);
REGISTER_BEHAVIOUR(YearPickerItem);
REGISTER_BEHAVIOUR(DatePickerPanel);
REGISTER_BEHAVIOUR(ColourChoicePopup);

// The span looks into a static list that is rebuilt in place when the language changes, so don't
// hold on to it across such a change.
std::span<const Country* const> GetCountriesByName() {
    // Sorted once a language: the wheel asks for a row at every step of a scroll.
    static std::vector<const Country*> sorted;
    static std::optional<Language> sortedFor;
    if (sortedFor == Localisation::GetLanguage()) return sorted;

    struct Named {
        const Country* country;
        std::string name;
    };
    // Names are looked up once per country here, not at every comparison of the sort.
    std::vector<Named> named;
    for (const Country& country : GameDatabase::Get().countryTable.countries)
        named.push_back({&country, Localisation::GetText(country.nameKey)});
    // Stable, so names that compare equal stay in table order.
    std::stable_sort(named.begin(), named.end(),
                     [](const Named& a, const Named& b) { return GameUtility::CompareText(a.name, b.name) < 0; });
    sorted.clear();
    for (const Named& entry : named) sorted.push_back(entry.country);
    sortedFor = Localisation::GetLanguage();
    return sorted;
}

std::vector<const Country*> GetCountriesByName(Region region) {
    // A separate list of pointers, which a later re-sort of the shared one leaves intact.
    std::vector<const Country*> countries;
    for (const Country* country : GetCountriesByName()) {
        if (country->region == region) countries.push_back(country);
    }
    return countries;
}

void CountryPickerItem::SetEntryIndex(PickerWheel& wheel, int index) {
    const PickerPopup* popup = wheel.GetGameObject().GetComponentInParents<PickerPopup>();
    if (!popup) return;
    const std::span<const Country* const> countries = popup->GetRegionCountries();
    // An index outside the list leaves the label with the text it had.
    if (index >= 0 && index < Count(countries))
        LocalisedText::SetText(countries[index]->nameKey, GetComponent<Label>());
}

void PickerPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, regionWheel, countryWheel, cancelButton, confirmButton);
    regionWheel->selectionChanged.Connect(*this, &PickerPopup::OnRegionChanged);
    cancelButton->OnClick(*this, [this] {
        // The caller isn't told of a cancelled choice; its callback is just dropped.
        countryCallback = nullptr;
        Hide();
    });
    confirmButton->OnClick(*this, [this] { Confirm(); });
}

void PickerPopup::Show(std::function<void(const Country&)> callback, const Country* current) {
    countryCallback = std::move(callback);
    std::vector<std::string> regions;
    // Entries are added in enum order, so a wheel index can be cast to a `Region` and back.
    for (int region = 0; region < kRegionCount; ++region)
        regions.push_back(Localisation::GetText(TextKeyOf(static_cast<Region>(region))));
    regionWheel->SetEntries(std::move(regions));

    const Region region = current ? current->region : Region{};
    regionWheel->ScrollToIndex(static_cast<int>(region));
    // Called directly, so that `regionCountries` holds this region's list for the search below,
    // whether or not scrolling reports a change.
    OnRegionChanged(static_cast<int>(region));
    const auto place = std::find(regionCountries.begin(), regionCountries.end(), current);
    // The third country of its region gives index 2. With no current country the search fails and
    // the wheel starts at 0.
    countryWheel->ScrollToIndex(place == regionCountries.end() ? 0 : static_cast<int>(place - regionCountries.begin()));
    ShowPanel();
}

void PickerPopup::OnSceneSwitch() {
    countryCallback = nullptr;
}

void PickerPopup::OnRegionChanged(int regionIndex) {
    // The list has to be replaced before the wheel gets its new count, because the rows read it
    // through `GetRegionCountries`.
    regionCountries = GetCountriesByName(static_cast<Region>(regionIndex));
    countryWheel->SetItemCount(Count(regionCountries));
    countryWheel->ScrollToIndex(0);
}

void PickerPopup::Confirm() {
    // A region without countries gives null, and then the popup closes without an answer.
    const Country* country = regionCountries.empty() ? nullptr : At(regionCountries, countryWheel->GetSelectedIndex());
    Hide();
    // The member is emptied before the call, so a callback that opens this popup again keeps the
    // new request.
    if (const auto answer = std::exchange(countryCallback, {}); answer && country) answer(*country);
}

void YearPickerItem::SetEntryIndex(PickerWheel&, int index) {
    // Row 0 is 1900 and row 85 is 1985.
    GameUtility::SetNumberText(GetComponent<Label>(), DatePickerPanel::kMinimumYear + index);
}

void DatePickerPanel::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, cancelButton, dayWheel, monthWheel, yearWheel);
    confirmButton->OnClick(*this, [this] { Confirm(); });
    cancelButton->OnClick(*this, [this] { Cancel(); });
}

void DatePickerPanel::Show(std::function<void(DateTime)> confirm, std::function<void()> cancel, DateTime date,
                           int lastYear) {
    constexpr int kMostDays = 31;
    constexpr int kMonthCount = 12;
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);

    std::vector<std::string> months;
    for (int month = 0; month < kMonthCount; ++month)
        months.push_back(Localisation::GetText(GameUtility::GetEnumKey(month)));
    // The day wheel keeps 31 rows whatever the month; `Confirm` deals with shorter ones.
    dayWheel->SetItemCount(kMostDays);
    monthWheel->SetEntries(std::move(months));
    // Both end years count: 1900 to 2008 makes 109 rows.
    yearWheel->SetItemCount(lastYear - kMinimumYear + 1);

    // Wheels count from 0, so 15 March 1985 scrolls to 14, 2 and 85.
    dayWheel->ScrollToIndex(date.Day() - 1);
    monthWheel->ScrollToIndex(date.Month() - 1);
    yearWheel->ScrollToIndex(date.Year() - kMinimumYear);
    ShowPanel();
}

void DatePickerPanel::OnSceneSwitch() {
    onConfirm = nullptr;
    onCancel = nullptr;
}

void DatePickerPanel::Confirm() {
    const int year = kMinimumYear + yearWheel->GetSelectedIndex();
    const int month = monthWheel->GetSelectedIndex() + 1;
    // Day 31 with February 2023 becomes 28, which keeps the constructed date valid.
    const int day = std::min(dayWheel->GetSelectedIndex() + 1, DateTime::DaysInMonth(year, month));
    Hide();
    if (const auto answer = std::exchange(onConfirm, {})) answer(DateTime(year, month, day));
}

void DatePickerPanel::Cancel() {
    Hide();
    // The cancel callback may be empty, as it is from `PersonNamePanel`; the popup then only
    // hides.
    if (const auto answer = std::exchange(onCancel, {})) answer();
}

void ColourChoicePopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, confirmButton, cancelButton, colourList);
    confirmButton->OnClick(*this, [this] { Answer(selectedIndex >= 0); });
    cancelButton->OnClick(*this, [this] { Answer(false); });
}

void ColourChoicePopup::Show(std::function<void(Color)> colourChanged, std::function<void(int)> confirm,
                             std::function<void()> cancel, const std::vector<Color>& colours, int selected) {
    onColourChanged = std::move(colourChanged);
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    selectedIndex = selected;
    colourList->Fill<Toggle>(Count(colours), [&](Toggle& toggle, int index) {
        toggle.SetProperty("paint", At(colours, index));
        toggle.SetIsOnWithoutNotify(index == selected);
        // The colour is copied into the handler, so the palette need not outlive `Show`. A toggle
        // going off is ignored, since the one going on reports the choice.
        toggle.OnChanged(*this, [this, index, colour = At(colours, index)](bool isOn) {
            if (!isOn) return;
            selectedIndex = index;
            if (onColourChanged) onColourChanged(colour);
        });
    });
    ShowPanel();
}

void ColourChoicePopup::Answer(bool confirmed) {
    // Both callbacks are taken out before either runs: the one not used is discarded, and the one
    // used may call `Show` again without its new callbacks being cleared.
    const auto confirm = std::exchange(onConfirm, {});
    const auto cancel = std::exchange(onCancel, {});
    onColourChanged = nullptr;
    Hide();
    // An empty `confirm` is allowed, for callers that already acted on each colour tried.
    if (confirmed && confirm) confirm(selectedIndex);
    if (!confirmed && cancel) cancel();
}

}  // namespace undercut
