#pragma once

#include <functional>
#include <vector>

#include "base/DateTime.h"
#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class CountryFlagImage;
class RaceWeekend;

/// One day of the calendar's grid.
class CalendarDayCell : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetDay(DateTime date, bool isInShownMonth, bool isRaceDay);
    void SetHighlighted(bool on);

private:
    Ref<Label> dayText;
};

/// Says where the calendar is heading: a race weekend, or just another week.
class DateCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    static std::string FormatDate(DateTime date);
    void Hide();
    void ShowRaceWeekend(const RaceWeekend& weekend);
    void ShowWeek(DateTime date);

private:
    void Show(DateTime date, bool isRace);

    Ref<Label> titleText;
    Ref<Label> dateText;
    Ref<CountryFlagImage> flag;
    Ref<GameObject> weekIcon;
};

/// Walks a highlight over the calendar, and then moves the game's date on in one step.
class DayByDayPanel : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// Weekly steps walk seven days a beat while a week or more is left, then day by day.
    void Show(int days, std::function<void()> onComplete, bool weeklySteps = false);

protected:
    void OnDisable() override;

private:
    Coroutine Walk(int days, bool weeklySteps);
    void Arrive(int days);
    void BuildMonth(DateTime date);
    void Highlight(DateTime date);
    void ShowDateCard(DateTime date);

    Ref<Label> monthText;
    Ref<DateCard> dateCard;
    std::vector<Ref<Label>> weekdayTexts;     // From Monday.
    std::vector<Ref<CalendarDayCell>> cells;  // Row by row.
    DateTime firstCellDate;
    std::function<void()> onComplete;
};

}  // namespace undercut
