#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class RaceEventPanel;

/// A few seconds' view of where the other championships have just raced, before their results.
class EventTitleCardScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    void GetStyleForGameMode() override { HideBars(); }

protected:
    void Update() override;

private:
    Ref<Label> headingText;  // Says one other series or the others, as many as have raced.
    std::vector<Ref<RaceEventPanel>> cards;
    Ref<Image> progressBar;
    float timer = 0;  // Seconds.
};

}  // namespace undercut
