/*
 * Draws the shared incident threshold, which comes out as 6 or 7.
 */
#include "model/database/GameConstants.h"

#include "base/RandomUtil.h"

namespace undercut {

void GameConstants::DrawIncidentThreshold() {
    incidentThreshold = RandomUtil::Range(incidentThresholdMin, incidentThresholdMax);
}

}  // namespace undercut
