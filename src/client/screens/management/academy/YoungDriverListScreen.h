#pragma once

#include <vector>

#include "client/ui/navigation/ScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class OptionSelector;
class ProspectReportChart;
class YoungDriver;
class YoungDriverPersonCard;

/// The academy's prospects one at a time, from the one who is the screen's data; without any, the way to the scouts.
class YoungDriverListScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

private:
    YoungDriver& GetCurrent() const;
    void Refresh();

    Ref<YoungDriverPersonCard> card;
    Ref<OptionSelector> prospectSelector;
    Ref<Button> releaseButton;
    Ref<ProspectReportChart> chart;
    std::vector<Ref<ProspectReportChart>> otherCharts;
};

}  // namespace undercut
