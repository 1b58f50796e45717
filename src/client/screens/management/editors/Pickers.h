#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/DateTime.h"
#include "client/ui/popups/AnimatedPanel.h"
#include "engine/ui/PickerWheel.h"
#include "model/database/CountryTable.h"

namespace undercut {

class UiItemList;

/// The countries in the order of their names in the language shown, which is the order of the country wheel.
std::span<const Country* const> GetCountriesByName();
/// The countries of one region, in the same order.
std::vector<const Country*> GetCountriesByName(Region region);

/// Writes the rows of the country wheel of the `PickerPopup` that holds it.
class CountryPickerItem : public UiSelectionBehaviour {
public:
    void SetEntryIndex(PickerWheel& wheel, int index) override;
};

/// Asks for a country on two wheels: its region, then the country among the region's.
class PickerPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// Starts on `current` when there is one, else on the first country of the first region.
    void Show(std::function<void(const Country&)> callback, const Country* current);
    void OnSceneSwitch() override;

    /// What the country wheel offers for the region chosen.
    std::span<const Country* const> GetRegionCountries() const { return regionCountries; }

private:
    void OnRegionChanged(int regionIndex);
    void Confirm();

    std::function<void(const Country&)> countryCallback;
    Ref<PickerWheel> regionWheel, countryWheel;
    Ref<Button> cancelButton, confirmButton;
    std::vector<const Country*> regionCountries;
};

/// Writes a wheel's rows as the years from the date picker's first.
class YearPickerItem : public UiSelectionBehaviour {
public:
    void SetEntryIndex(PickerWheel& wheel, int index) override;
};

/// Asks for a date, on three wheels.
class DatePickerPanel : public AnimatedPanel {
public:
    static constexpr int kMinimumYear = 1900;

    void Wire(Fields& fields) override;

    /// A day that the chosen month lacks is answered as its last.
    void Show(std::function<void(DateTime)> confirm, std::function<void()> cancel, DateTime date, int lastYear);
    void OnSceneSwitch() override;

private:
    void Confirm();
    void Cancel();

    Ref<Button> confirmButton, cancelButton;
    Ref<PickerWheel> dayWheel, monthWheel, yearWheel;
    std::function<void(DateTime)> onConfirm;
    std::function<void()> onCancel;
};

/// Asks for one colour of a palette, reporting each that is tried on the way.
class ColourChoicePopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// With a `selected` of -1, confirming before any colour is tried counts as cancelling.
    void Show(std::function<void(Color)> colourChanged, std::function<void(int index)> confirm,
              std::function<void()> cancel, const std::vector<Color>& colours, int selected);

private:
    void Answer(bool confirmed);

    Ref<Button> confirmButton, cancelButton;
    Ref<UiItemList> colourList;
    int selectedIndex = -1;
    std::function<void(Color)> onColourChanged;
    std::function<void(int)> onConfirm;
    std::function<void()> onCancel;
};

}  // namespace undercut
