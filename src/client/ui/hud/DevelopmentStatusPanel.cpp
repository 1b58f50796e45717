/*
 * Turns the running part designs and upgrades into two lists of DevelopmentJob and shows each as a
 * summary row that can unfold. RefreshProgress runs on enabling, on a change of screen and when
 * the clock reaches Sunday, and hands fresh copies to SetJobs on both lists. Each list keeps its
 * copy, from which Expand later fills the rows, so an unfolded list shows the state of the last
 * refresh.
 */
#include "client/ui/hud/DevelopmentStatusPanel.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/UiManager.h"
#include "input/GestureEventHub.h"
#include "model/car/CarPart.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"

#include <algorithm>

namespace undercut {

namespace {

/// The one nearest to its end comes first.
std::vector<DevelopmentJob> ListDesignsUnderWay() {
    std::vector<DesignJob> designs = Game::Current().partDesign->GetJobs();
    // Designs with equal weeks left keep the office's order, so the summary row does not swap
    // between them at a refresh.
    std::ranges::stable_sort(designs, {}, &DesignJob::weeksRemaining);
    std::vector<DevelopmentJob> jobs;
    for (const DesignJob& design : designs)
        jobs.push_back({CarPart::GetTypeName(design.part->type), design.GetProgress(), UiPalette::IconHighlight});
    return jobs;
}

// Unlike the designs these are not sorted: the summary row shows whichever upgrade GetInProgress
// gives first.
std::vector<DevelopmentJob> ListUpgradesUnderWay() {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    std::vector<DevelopmentJob> jobs;
    for (UpgradeId id : upgrades.GetInProgress()) {
        const UpgradeItem& item = UpgradeTable::GetItem(id);
        jobs.push_back({item.GetTierKey(), upgrades.GetProgress(id), At(UiPalette::TierColoursLight, item.GetTier())});
    }
    return jobs;
}

}  // namespace

REGISTER_BEHAVIOUR(DevelopmentStatusItem);
REGISTER_BEHAVIOUR(DevelopmentStatusList);
REGISTER_BEHAVIOUR(DevelopmentStatusPanel);

void DevelopmentStatusItem::Wire(Fields& fields) {
    WIRE(fields, nameText, percentText, progressBar);
}

void DevelopmentStatusItem::Show(const DevelopmentJob& job) {
    constexpr int kMaxPercent = 99;  // Whatever is listed still has a step to go.
    LocalisedText::SetText(job.nameKey, nameText);
    // A progress of 0.996 rounds to 100 and is held at 99, while the bar below takes the unrounded
    // value.
    GameUtility::SetNumberTextWithSuffix(percentText, std::clamp(Math::RoundToInt(job.progress * 100), 0, kMaxPercent));
    progressBar->SetFill(job.progress);
    SetProperty("tint", job.colour);
}

void DevelopmentStatusList::Wire(Fields& fields) {
    WIRE(fields, button, summaryItem, expandedList, moreMarker);
}

void DevelopmentStatusList::Awake() {
    button->OnClick(*this, &DevelopmentStatusList::Expand);
    GestureEventHub::onTouchDown.Connect(*this, &DevelopmentStatusList::OnTouchDown);
}

void DevelopmentStatusList::OnTouchDown(Vector2 screenPoint) {
    // The hub hears of a quick tap only after the button has: the tap that opened the list must not close it.
    if (!GameUtility::RectContainsPoint(GetGameObject().GetRect(), screenPoint)) Collapse();
}

// Folding the list at the end matters because its rows were filled from the previous jobs. With
// one job the summary already says everything, so the marker goes and the button cannot be
// pressed.
void DevelopmentStatusList::SetJobs(std::vector<DevelopmentJob> newJobs) {
    jobs = std::move(newJobs);
    SetActive(!jobs.empty());
    if (!jobs.empty()) summaryItem->Show(jobs.front());
    moreMarker->SetActive(jobs.size() > 1);
    button->SetInteractable(jobs.size() > 1);
    Collapse();
}

void DevelopmentStatusList::Expand() {
    // The summary row holds jobs[0], so three jobs give two rows, showing jobs[1] and jobs[2].
    expandedList->Fill<DevelopmentStatusItem>(Count(jobs) - 1,
                                              [this](DevelopmentStatusItem& row, int i) { row.Show(jobs[i + 1]); });
    expandedList->SetActive(true);
}

void DevelopmentStatusList::Collapse() {
    expandedList->SetActive(false);
}

void DevelopmentStatusPanel::Wire(Fields& fields) {
    WIRE(fields, designList, upgradeList);
}

void DevelopmentStatusPanel::OnEnable() {
    UiManager::ScreenChanged.Connect(*this, &DevelopmentStatusPanel::RefreshProgress);
    // The clock belongs to the current game, so without a game there is none to listen to;
    // OnDisable makes the same check.
    if (Game::HasGame()) Game::Current().clock->sundayReached.Connect(*this, &DevelopmentStatusPanel::RefreshProgress);
    RefreshProgress();
}

void DevelopmentStatusPanel::OnDisable() {
    UiManager::ScreenChanged.Disconnect(*this);
    if (Game::HasGame()) Game::Current().clock->sundayReached.Disconnect(*this);
}

void DevelopmentStatusPanel::RefreshProgress() {
    if (!Game::HasGame()) return;
    designList->SetJobs(ListDesignsUnderWay());
    upgradeList->SetJobs(ListUpgradesUnderWay());
}

}  // namespace undercut
