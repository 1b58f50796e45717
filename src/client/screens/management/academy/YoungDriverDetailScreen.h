#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class AnimatedFillGauge;
class Driver;
class PersonCard;
class PipBar;
class YoungDriver;
class YoungDriverPersonCard;

/// The end of the programme: the player chooses a prospect, and sees step by step what driver they have become.
class YoungDriverDetailScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    enum class Step { Choice = 0, Attributes = 1, Marketability = 2, Development = 3 };

    /// Switches on the toggle of `chosen` alone, when that prospect can still be chosen.
    void ShowChoice(const YoungDriver* chosen);
    void ShowChoiceLabel();
    YoungDriver* GetChosen() const;
    void ConfirmChoice();
    void Graduate();

    void Reveal(Step next);
    Coroutine RevealAttributes();
    Coroutine RevealMarketability();
    Coroutine RevealDevelopment();
    static Driver& GetGraduate();

    Ref<GameObject> choicePanel, revealPanel;
    std::vector<Ref<Toggle>> choiceToggles;  // By slot.
    std::vector<Ref<YoungDriverPersonCard>> choiceCards;

    Ref<PersonCard> chosenCard;
    std::vector<Ref<AnimatedFillGauge>> statRows;
    Ref<Image> overallFill, potentialFill;
    Ref<PipBar> marketabilityPips;
    Ref<Button> developmentButton;
    Ref<Image> developmentFill;
    Ref<Label> developmentText;

    Step step = Step::Choice;
};

}  // namespace undercut
