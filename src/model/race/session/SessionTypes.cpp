/*
 * Gives the text key for a session's type or state.
 */
#include "model/race/session/SessionTypes.h"

#include "base/Lists.h"

#include <array>

namespace undercut {

const char* TextKeyOf(SessionType type) {
    return type == SessionType::Race ? "QZR_RaceEvent_SessionType_Race" : "QZR_RaceEvent_SessionType_Timed";
}

const char* TextKeyOf(SessionState state) {
    // The state's value is the index, so the keys must stay in the enum's order: LocalYellow is 2
    // and takes the third key.
    constexpr std::array kKeys{"QZR_Simulation_SessionState_NotStarted",  "QZR_Simulation_SessionState_Running",
                               "QZR_Simulation_SessionState_LocalYellow", "QZR_Simulation_SessionState_Finishing",
                               "QZR_Simulation_SessionState_SafetyCar",   "QZR_Simulation_SessionState_Stoppage"};
    return At(kKeys, state);
}

}  // namespace undercut
