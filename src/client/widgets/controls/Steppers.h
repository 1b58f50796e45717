#pragma once

#include <functional>
#include <memory>

#include "engine/UiFwd.h"

namespace undercut {

/// A minus and a plus button that keep a record's number within a range.
class RecordStepper : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Decrease() { Step(-1); }
    void Increase() { Step(1); }

    std::function<void(int)> changed;

protected:
    void Bind(std::shared_ptr<int> newRecord, int newMinimum, int newMaximum);

private:
    void Step(int change);
    void Refresh();

    Ref<Button> minusButton;
    Ref<Button> plusButton;
    std::shared_ptr<int> record;
    int minimum = 0;
    int maximum = 0;
};

/// Steps a count from 1 to 11.
class CountStepper : public RecordStepper {
public:
    void Setup(std::shared_ptr<int> count);
};

/// Steps an index through a number of options.
class OptionIndexStepper : public RecordStepper {
public:
    void Setup(std::shared_ptr<int> index, int optionCount) { Bind(std::move(index), 0, optionCount - 1); }
};

}  // namespace undercut
