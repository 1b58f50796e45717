#pragma once

#include <functional>
#include <span>

#include "base/Color.h"
#include "base/DateTime.h"
#include "client/ui/popups/AnimatedPanel.h"
#include "engine/ui/PickerWheel.h"

namespace undercut {

class UiItemList;
struct Country;

/// The countries in the order of their names in the language shown, which is the order of the country wheel.
std::span<const Country* const> GetCountriesByName();

/// Writes a wheel's rows from the country table, in the order of `GetCountriesByName`.
class CountryPickerItem : public UiSelectionBehaviour {
public:
    void SetEntryIndex(PickerWheel& wheel, int index) override;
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
