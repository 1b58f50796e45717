#pragma once

#include <span>
#include <vector>

#include "engine/UiFwd.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

class DriverCar;
class UiItemList;
struct StintRecord;

/// The laps that a car ran on one set of tyres, placed on its bar.
struct StintSpan {
    TyreCompoundType compound = TyreCompoundType::Softs;
    int laps = 0;
    float x = 0;  // In shares of the bar, as is the width.
    float width = 0;
};

/// Draws one `StintSpan`.
class StintBarSegment : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Set(const StintSpan& span);

private:
    Ref<Graphic> colourGraphic;
    Ref<Label> compoundText, lapText;
};

/// A car's sets of tyres from the start of the session, on a bar that is full at the flag.
class StintBar : public Behaviour {
public:
    /// Joins the stints that kept their tyres, and gives a short one room for its label.
    static std::vector<StintSpan> LayOut(std::span<const StintRecord> stints, int lapsDone, int totalLaps);

    void Wire(Fields& fields) override;
    void SetCar(const DriverCar& car);

private:
    Ref<UiItemList> segments;
};

}  // namespace undercut
