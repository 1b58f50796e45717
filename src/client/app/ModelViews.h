#pragma once

#include "base/Service.h"
#include "model/game/CareerView.h"
#include "model/game/GameState.h"
#include "model/text/DeveloperLog.h"

namespace undercut {

/// Answers what the state machine and the career's rules ask of the screens, and shows the model's developer checks
/// in the console.
class ModelViews final : public GameFlow, public CareerView, public DeveloperLog {
public:
    ModelViews();

private:
    std::vector<std::unique_ptr<GameState>> CreateStates() override;
    void ShowScreen(const StateScreen& screen, std::function<void()> onSwap) override;
    void ClearHistory() override;
    void SaveGame(GameStateId nextState, bool clearHistory) override;

    void RefreshBuildProgress() override;
    void OpenUpgradeScreen() override;
    void OpenDesignScreen() override;
    void OpenDesignResultScreen() override;
    bool IsSponsorsScreenShown() const override;
    void SelectSponsorSlot(int slot) override;
    bool IsRaceScreenShown() const override;
    void SetFastCamera(bool fast) override;
    void ClearFocus() override;

    void Write(const std::string& line) override;

    Service<GameFlow> flowService{*this};
    Service<CareerView> careerService{*this};
    Service<DeveloperLog> developerLogService{*this};
};

}  // namespace undercut
