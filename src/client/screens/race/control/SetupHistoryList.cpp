/*
 * Lists the selected car's set-up runs by average lap time and highlights the quickest one that
 * has a time. `Refresh` sorts its own vector of records, picks the best and hands each record to a
 * `SetupHistoryRow`, which turns it into icons and text. An average of 0 or less counts as no time
 * in both classes.
 */
#include "client/screens/race/control/SetupHistoryList.h"

#include <algorithm>
#include <string>
#include <vector>
#include "base/Lists.h"

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/control/SetupChangeOption.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/gauges/TyreCompoundIcon.h"
#include "model/game/Game.h"
#include "model/race/pit/SetupRunHistory.h"

namespace undercut {

REGISTER_BEHAVIOUR(SetupHistoryRow);
REGISTER_BEHAVIOUR(SetupHistoryList);

void SetupHistoryRow::Wire(Fields& fields) {
    WIRE(fields, tyreIcon, wearIcon, aeroText, gearText, lapTimeText);
}

void SetupHistoryRow::SetRecord(const SetupRunRecord& record, bool isBest) {
    SetProperty("highlighted", isBest);
    tyreIcon->SetTyre(record.compound, record.tyreCondition);
    wearIcon->SetFromFraction(record.tyreCondition);
    LocalisedText::SetText(SetupChangeOption::GetAeroKey(record.aeroSetting), aeroText);
    LocalisedText::SetText(SetupChangeOption::GetGearKey(record.gearSetting), gearText);
    lapTimeText->SetText(record.averageTime > 0 ? GameUtility::FormatLapTime(false, record.averageTime)
                                                : std::string(UiPalette::MinusText));
}

void SetupHistoryList::Wire(Fields& fields) {
    WIRE(fields, runs, emptyNotice);
}

void SetupHistoryList::Refresh() {
    std::vector records = Game::Current().setupRuns->GetRuns(Required(RaceControlPanel::get_SelectedCar()));
    // Stable, so runs with equal averages keep the order in which the history gave them.
    std::ranges::stable_sort(records, {}, &SetupRunRecord::averageTime);
    // Untimed runs sort to the front, so the best is the first with a positive time: for 0, 81.2
    // and 82.5 it is the second. If no run has one, `best` is the end and no row is highlighted.
    const auto best = std::ranges::find_if(records, [](const SetupRunRecord& run) { return run.averageTime > 0; });
    runs->Fill<SetupHistoryRow>(
        Count(records), [&](SetupHistoryRow& row, int i) { row.SetRecord(records[i], records.begin() + i == best); });
    emptyNotice->SetActive(records.empty());
}

}  // namespace undercut
