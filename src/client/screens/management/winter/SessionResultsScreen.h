#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/simulation/SimulatedSession.h"

namespace undercut {

class UiItemList;

/// One line of the pre-season test. It rewrites its car's figures about once a second, and its place at once.
class SessionResultRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// A car new to the line is written out at once.
    void SetEntry(const SimulatedCarEntry& newEntry, int position);
    const SimulatedCarEntry* GetEntry() const { return entry; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<Graphic> colourStripe;
    Ref<Label> positionText, nameText, teamText, remarkText, lapsText, bestLapText;
    const SimulatedCarEntry* entry = nullptr;  // Held by the screen's simulation, which outlives its rows' use.
    int shownPosition = 0;
    float refreshCountdown = 0;  // Seconds.
};

/// The pre-season test, played back as a timing screen; continue waits for its end.
class SessionResultsScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    Coroutine RunTest();
    void RefreshRows();

    std::array<Ref<UiItemList>, 2> columns;  // The first half of the field, and the second.
    Ref<Image> progressBar;
    SimulatedSession simulation;
};

}  // namespace undercut
