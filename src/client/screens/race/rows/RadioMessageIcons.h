#pragma once

#include <string>

#include "client/screens/race/rows/RaceInfoPopup.h"
#include "model/race/messages/RaceMessage.h"

namespace undercut {

class DriverActionPanel;

/// A car's calls on the team radio, offered one at a time.
class RadioMessageIcons : public RaceInfoPopup {
public:
    static constexpr float kUnopenedSeconds = 60;

    void Wire(Fields& fields) override;
    void Open() override;
    void Dismiss() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void WaitToOffer(const RaceMessage& next);
    void Offer(const RaceMessage& message);
    void WaitToBeOpened(const RaceMessage* next);

    Ref<Image> kindIcon;
    Ref<Label> speakerText;  // The driver whose channel the call is on.
    Ref<Label> messageText;
    Ref<Button> replyButton;
    Ref<DriverActionPanel> actionPanel;
    std::string offeredText;
    float checkTimer = 0;  // Simulated seconds.
    float showDelay = 0;   // Real seconds, as is the next.
    float unopenedTime = 0;
};

}  // namespace undercut
