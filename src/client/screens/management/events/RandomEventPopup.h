#pragma once

#include <vector>

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class EventOptionOutcomeRow;
class FeedSenderView;
class RandomEventDefinition;
class StatPreviewCell;

/// Puts a random event to the player, previews what the selected answer would do, and carries it out.
class RandomEventPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    void Show(RandomEventDefinition& event);

protected:
    void Awake() override;

private:
    void ShowStory(const RandomEventDefinition& event);
    /// -1 while none is selected.
    int GetSelectedOption() const;
    void RefreshPreviews();
    void OnConfirm();

    Ref<FeedSenderView> senderView;
    Ref<Label> titleText, bodyText, balanceText, projectedLabel, projectedText, hintText;
    Ref<Button> confirmButton;
    std::vector<Ref<EventOptionOutcomeRow>> optionRows;
    std::vector<Ref<StatPreviewCell>> effectPreviews;
    Ref<RandomEventDefinition> currentEvent;
};

}  // namespace undercut
