/*
 * Saves and loads the one enum `value`, giving `Long`, the highest length, as its bound.
 */
#include "model/game/GameLengthSetting.h"

#include "base/Archive.h"

namespace undercut {

void GameLengthSetting::Serialise(Archive& archive) {
    archive.Enum("value", value, GameLength::Long);
}
UNDERCUT_SAVED_TYPE(GameLengthSetting);

}  // namespace undercut
