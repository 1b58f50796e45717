#pragma once

#include <functional>
#include <vector>

#include "base/Money.h"
#include "client/ui/AnimatedValue.h"
#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

class Person;
class PortraitHolder;

/// Warns that the team is in debt, and says how many race weekends it has left to get out.
class NoticePanel : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    void Show(std::function<void()> callback);

protected:
    void Awake() override;

private:
    Ref<Button> confirmButton;
    Ref<Label> balanceText, projectionText, countdownText;
    Ref<GameObject> countdownPips;
    std::function<void()> onClosed;
};

/// Someone on the payroll, who can be ticked to be let go.
class DebtReliefCard : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPerson(Person& newPerson);
    /// Per race weekend; 0 unless the card is ticked.
    Money GetReleaseSaving() const;
    void ReleaseIfTicked();

    Ref<Toggle> toggle;

private:
    Ref<PortraitHolder> portrait;
    Ref<Label> nameText, roleText, wageText;
    Ref<Person> person;
};

/// Makes the player let people go until the team no longer loses money. It has no other way out.
class DebtReliefPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    void Show(std::function<void()> callback);

protected:
    void Awake() override;
    void Update() override;

private:
    void Recalculate(bool immediate);
    void Confirm();

    Ref<Button> confirmButton;
    std::vector<Ref<DebtReliefCard>> cards;  // The two drivers, then the staff.
    Ref<Label> amountText, balanceText;
    Ref<GameObject> shortfallHint, coveredHint;
    std::function<void()> continuation;
    AnimatedValue shownTotal;
};

}  // namespace undercut
