/*
 * Passes the three fields to the archive, each under its own key.
 */
#include "model/people/team/CustomTeamIdentity.h"

#include "base/Archive.h"

namespace undercut {

void CustomTeamIdentity::Serialise(Archive& archive) {
    archive("name", name)("shortName", shortName)("badgeIndex", badgeIndex);
}

}  // namespace undercut
