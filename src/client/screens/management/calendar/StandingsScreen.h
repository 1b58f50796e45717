#pragma once

#include <array>
#include <deque>
#include <optional>

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class Championship;
class ChampionshipStandingsEntry;
class PodiumStep;
class RaceEventPanel;
class ScrollInputHandler;
class StandingsSubject;
class UiItemList;

/// A line of another championship's standings, or of its last result.
class StandingsRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// With a finishing position the row is a result; without, it shows the entry's own place and total.
    void SetEntry(const ChampionshipStandingsEntry& entry, int rowIndex, std::optional<int> finishingPosition = {});

private:
    Ref<StandingsSubject> subject;
    Ref<Label> positionText;
    Ref<Label> winsText;
    Ref<Label> pointsText;
    Ref<Label> lastEventPointsText;
};

/// The round-up of the other championships that raced this weekend; continue goes through them one by one.
class StandingsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;
    void Hide() override;
    bool ReturnFalseHook() override { return ShowNext(); }

private:
    /// False when none is left.
    bool ShowNext();
    void RefreshRows();
    const std::vector<RaceResultEntry>& GetLastRace() const;
    void OnLeaderboardClicked() const;

    Ref<Toggle> lastRaceToggle;
    Ref<Toggle> driversToggle;
    Ref<Toggle> teamsToggle;
    Ref<Button> leaderboardButton;
    Ref<UiItemList> rows;
    Ref<ScrollInputHandler> autoScroll;
    Ref<RaceEventPanel> eventPanel;
    std::array<Ref<PodiumStep>, kPodiumPlaces> steps;  // The winner's first.
    std::deque<Ref<Championship>> waiting;
    Ref<Championship> selectedChampionship;
};

}  // namespace undercut
