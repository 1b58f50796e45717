#pragma once

namespace undercut {

/// The two sessions of a race weekend.
enum class SessionType { Timed = 0, Race = 1 };

/// What ends a session: the clock or the lap count.
enum class SessionKind { Timed = 0, Laps = 1 };

/// The flag that a session is running under.
enum class SessionState {
    NotStarted = 0,
    Running = 1,
    LocalYellow = 2,  // One sector is neutralised.
    Finishing = 3,    // The chequered flag is out.
    SafetyCar = 4,
    Stoppage = 5,  // The whole course is neutralised for a set time.
};

const char* TextKeyOf(SessionType type);
const char* TextKeyOf(SessionState state);

}  // namespace undercut
