#pragma once

#include <memory>

#include "base/DateTime.h"
#include "model/ModelObject.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

class SessionWeather;

/// One session of a race weekend on the calendar.
class WeekendSession : public ModelObject {
public:
    WeekendSession();
    ~WeekendSession() override;

    bool IsRace() const { return type == SessionType::Race; }
    void Serialise(Archive& archive) override;

    DateTime date;
    SessionType type = SessionType::Timed;
    bool completed = false;  // Its results are recorded.
    bool noSafetyCar = false;
    std::unique_ptr<SessionWeather> weather;  // Never null.
};

}  // namespace undercut
