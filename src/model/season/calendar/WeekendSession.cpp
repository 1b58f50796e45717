/*
 * Creates a session together with its weather, then saves or loads both through one archive call
 * chain.
 */
#include "model/season/calendar/WeekendSession.h"

#include "base/Archive.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(WeekendSession);

WeekendSession::WeekendSession() : weather(std::make_unique<SessionWeather>()) {}
// Defaulted here, where SessionWeather is a complete type that unique_ptr can delete.
WeekendSession::~WeekendSession() = default;

void WeekendSession::Serialise(Archive& archive) {
    archive("date", date).Enum("type", type, SessionType::Race);
    archive("completed", completed)("noSafetyCar", noSafetyCar)("weather", *weather);
}

}  // namespace undercut
