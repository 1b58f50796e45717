/*
 * Plays a calendar walk towards a later date and only then moves the game on. DayByDayPanel::Show
 * starts the Walk coroutine, which steps a local date, redraws the month grid when the page turns
 * and can bring up the date card near the end. The game clock stays at the start date throughout;
 * Arrive advances it once and then runs the caller's callback. Cells and highlight both depend on
 * firstCellDate, so BuildMonth has to run before Highlight.
 */
#include "client/screens/management/hub/DayByDayPanel.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/audio/AudioManager.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/SmallImages.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

constexpr int kCalendarColumns = 7;
constexpr float kTickSeconds = 0.2f;
constexpr float kFinalHoldSeconds = 1.2f;
// Compared with the days left after a step. A weekly walk of 9 days meets it on its first step, 9
// - 7 = 2, while one of 7 days lands on 0 and shows no card.
constexpr int kDaysLeftAtDateCard = 2;

}  // namespace

REGISTER_BEHAVIOUR(CalendarDayCell);
REGISTER_BEHAVIOUR(DateCard);
REGISTER_BEHAVIOUR(DayByDayPanel);

void CalendarDayCell::Wire(Fields& fields) {
    WIRE(fields, dayText);
}

void CalendarDayCell::SetDay(DateTime date, bool isInShownMonth, bool isRaceDay) {
    GameUtility::SetNumberText(dayText, date.Day());
    SetProperty("inMonth", isInShownMonth);
    SetProperty("raceDay", isRaceDay);
    SetProperty("sunday", date.GetDayOfWeek() == DayOfWeek::Sunday);
}

void CalendarDayCell::SetHighlighted(bool on) {
    SetProperty("highlighted", on);
}

void DateCard::Wire(Fields& fields) {
    WIRE(fields, titleText, dateText, flag, weekIcon);
}

std::string DateCard::FormatDate(DateTime date) {
    return GameUtility::FormatDate(date, GameUtility::DateStyle::WeekdayDayMonthYear);
}

void DateCard::Hide() {
    SetActive(false);
}

void DateCard::ShowRaceWeekend(const RaceWeekend& weekend) {
    // The weekend's own date, as the hub's next-race card gives it, rather than the day walked.
    Show(weekend.date, true);
    titleText->SetText(weekend.circuit->GetTitleText());
    flag->SetCountry(weekend.circuit->GetCountryId());
}

void DateCard::ShowWeek(DateTime date) {
    Show(date, false);
    LocalisedText::SetText("DayByDay.NewWeek", titleText);
}

// Both public forms start here and set the title afterwards. Only the race form sets a country,
// since the week form leaves the flag switched off.
void DateCard::Show(DateTime date, bool isRace) {
    SetActive(true);
    dateText->SetText(FormatDate(date));
    flag->SetActive(isRace);
    weekIcon->SetActive(!isRace);
}

void DayByDayPanel::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, monthText, dateCard, weekdayTexts, cells);
}

void DayByDayPanel::Show(int days, std::function<void()> callback, bool weeklySteps) {
    // Ends a walk still under way, so that two walks cannot move the highlight together.
    StopAllCoroutines();
    onComplete = std::move(callback);
    dateCard->Hide();
    ShowPanel();
    StartCoroutine(Walk(days, weeklySteps));
}

void DayByDayPanel::OnDisable() {
    onComplete = nullptr;
}

Coroutine DayByDayPanel::Walk(int days, bool weeklySteps) {
    DateTime date = Game::Current().clock->GetDate().Date();
    BuildMonth(date);
    Highlight(date);
    co_await WaitSeconds(kTickSeconds);
    // With 10 days and weekly steps, the days left after each step are 3, 2, 1 and 0; the next
    // pass goes below zero and leaves. With 0 days the loop ends on its first pass, and Arrive
    // still runs.
    for (int remaining = days;;) {
        const int step = weeklySteps && remaining >= kCalendarColumns ? kCalendarColumns : 1;
        remaining -= step;
        if (remaining < 0) break;

        const DateTime next = date.AddDays(step);
        // A step onto the next month's page only turns the page: it keeps the plain beat and brings no card.
        const bool turnsPage = next.Month() != date.Month();
        date = next;
        if (turnsPage) BuildMonth(date);
        Highlight(date);
        if (!turnsPage && remaining == kDaysLeftAtDateCard) ShowDateCard(date);
        co_await WaitSeconds(!turnsPage && remaining < 1 ? kFinalHoldSeconds : kTickSeconds);
    }
    Arrive(days);
}

void DayByDayPanel::Arrive(int days) {
    // Taken out before Hide, because OnDisable clears onComplete and the callback would be lost if
    // hiding disables the panel. It runs last, so it finds the clock already moved on.
    std::function<void()> callback = std::move(onComplete);
    Hide();
    Game::Current().clock->AdvanceDays(days);
    CallOnce(callback);
}

void DayByDayPanel::BuildMonth(DateTime date) {
    TextArgs::text2 = Localisation::GetText(GameUtility::GetMonthKey(date));
    TextArgs::number = date.Year();
    // Most languages write their months in lower case, but the heading starts a line.
    monthText->SetText(GameUtility::Capitalise(Localisation::GetText("DayByDay.Month")));

    const DateTime first(date.Year(), date.Month(), 1);
    // The modulo keeps this between 0 and 6. A month that starts on a Wednesday has 2 leading
    // cells, and one that starts on a Sunday has 6.
    const int leadingCells = Math::Modulo(ToInt(first.GetDayOfWeek()) - ToInt(DayOfWeek::Monday), kCalendarColumns);
    firstCellDate = first.AddDays(-leadingCells);
    for (int column = 0; column < Count(weekdayTexts); ++column)
        LocalisedText::SetText(GameUtility::GetShortWeekdayKey(firstCellDate.AddDays(column)), weekdayTexts[column]);

    const int lastRowStart = Count(cells) - kCalendarColumns;
    // The last row shows only if its first day still belongs to the month. With 42 cells that is
    // index 35: after 5 leading cells it holds day 31 and a long month needs it, but after 4 it is
    // already in the next month.
    const bool needsLastRow = firstCellDate.AddDays(lastRowStart).Month() == date.Month();
    for (int index = 0; index < Count(cells); ++index) {
        const DateTime day = firstCellDate.AddDays(index);
        // Looked up by the cell's own month, so race days also show on the days that spill over
        // from the months on either side.
        const bool isRaceDay = Contains(Game::PlayerChampionship().GetRaceDaysInMonth(day.Month()), day.Day());
        cells[index]->SetActive(index < lastRowStart || needsLastRow);
        cells[index]->SetDay(day, day.Month() == date.Month(), isRaceDay);
    }
}

void DayByDayPanel::Highlight(DateTime date) {
    // The distance in days from the first cell is the cell's index. The loop visits every cell,
    // which also clears the previous highlight.
    const int highlighted = (date - firstCellDate).Days();
    for (int index = 0; index < Count(cells); ++index) cells[index]->SetHighlighted(index == highlighted);
    AudioManager::get_Instance().dayTickCue->PlayRandom();
}

void DayByDayPanel::ShowDateCard(DateTime date) {
    // The choice rests on the player's state while the clock is still at the start date, not on
    // the date walked to.
    if (Game::Current().player->isRaceWeek) {
        dateCard->ShowRaceWeekend(Game::PlayerChampionship().GetCurrentEvent());
    } else {
        dateCard->ShowWeek(date);
    }
}

}  // namespace undercut
