/*
 * Builds the one shared database on the first call to Get.
 */
#include "model/database/GameDatabase.h"

namespace undercut {

const GameDatabase& GameDatabase::Get() {
    static const GameDatabase database;
    return database;
}

}  // namespace undercut
