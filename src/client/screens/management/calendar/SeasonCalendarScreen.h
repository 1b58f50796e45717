#pragma once

#include <array>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class CircuitFlagImage;
class CircuitImage;
class CircuitHeading;
class KeyPartIcons;
class RaceWeekend;
class UiItemList;

/// One event of the calendar: with the player's results once it is past, else with the parts that matter there.
class LastRaceSummaryPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(const RaceWeekend& event, int eventIndex, int currentIndex);

private:
    void ShowResults(const RaceWeekend& event);

    Ref<Label> roundText;
    Ref<Label> dateText;
    Ref<CircuitHeading> heading;
    Ref<CircuitFlagImage> venueImage;
    Ref<CircuitImage> circuitImage;
    Ref<KeyPartIcons> keyParts;
    // By seat.
    std::array<Ref<Label>, 2> driverTexts;
    std::array<Ref<Label>, 2> positionTexts;
};

/// The season's events in a strip, scrolled to the next one.
class SeasonCalendarScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    Ref<UiItemList> rows;
    Ref<ScrollView> scrollView;
};

}  // namespace undercut
