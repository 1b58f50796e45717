#pragma once

#include <functional>

#include "base/Color.h"
#include "client/ui/popups/AnimatedPanel.h"
#include "engine/UiFwd.h"

namespace undercut {

class ContractTalks;
class PersonCard;

/// The driver's answer to an offer: a gauge creeps towards their demand, and only then is the outcome told.
class AnimatedProgressPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    /// For the offer that `talks` has just heard. The gauge sets out from `startScore`.
    void ShowResult(const ContractTalks& talks, bool accepted, float startScore, std::function<void()> onClosed);
    void OnSceneSwitch() override { resultCallback = nullptr; }

private:
    Coroutine Play(float from, float score, bool accepted, int attemptsLeft);
    void ShowStatus(std::string_view key, Color colour);
    void OnContinue();

    Ref<PersonCard> personCard;
    Ref<Slider> scoreGauge, thresholdGauge;
    Ref<Label> statusText, outcomeText, messageText;
    Ref<GameObject> attemptMarkers;
    Ref<CanvasGroup> outcomeGroup;
    Ref<Button> continueButton;

    std::function<void()> resultCallback;
};

}  // namespace undercut
