#pragma once

#include "client/ui/navigation/ScreenBase.h"
#include "model/season/simulation/SimulatedSession.h"

namespace undercut {

class UiItemList;

/// One car's line of the pre-season test.
class SessionResultRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetEntry(const SimulatedCarEntry& entry, int position);

private:
    Ref<Graphic> colourStripe;
    Ref<Label> positionText, nameText, teamText, lapsText, bestLapText;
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
