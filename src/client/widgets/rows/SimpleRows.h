#pragma once

#include "engine/UiFwd.h"

namespace undercut {

struct CareerSeasonRecord;
struct ModifierEntry;
struct Transaction;

/// One movement of money, on a light row.
class TransactionRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(const Transaction& transaction);

private:
    Ref<Label> descriptionText;
    Ref<Label> amountText;
};

/// One reason why a driver's stat differs from its stored value.
class SignedAmountLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const ModifierEntry& entry);

private:
    Ref<Label> sourceText;
    Ref<Label> statText;
    Ref<Label> amountText;
};

/// One season of a career; pressing it opens the team.
class CareerSeasonRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(const CareerSeasonRecord& record);

private:
    Ref<Label> teamText;
    Ref<Label> yearText;
    Ref<Label> winsText;
    Ref<Label> podiumsText;
    Ref<Label> pointsText;
    Ref<GameObject> titleMarker;
    Ref<Button> button;
};

}  // namespace undercut
