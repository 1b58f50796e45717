/*
 * Names the five fields of a lap for the archive, which reads or writes them alike.
 */
#include "model/race/timing/LapTimeRecord.h"

#include "base/Archive.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(LapTimeRecord);

void LapTimeRecord::Serialise(Archive& archive) {
    archive("splits", splits)("lapTime", lapTime)("isOutLap", isOutLap)("isInLap", isInLap)("isStartLap", isStartLap);
}

}  // namespace undercut
