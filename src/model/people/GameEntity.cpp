/*
 * Gives each new entity a fresh id, which a load then replaces with the saved one.
 */
#include "model/people/GameEntity.h"

#include "base/Archive.h"

namespace undercut {

GameEntity::GameEntity() : uniqueId(Guid::NewGuid()) {}

void GameEntity::Serialise(Archive& archive) {
    archive("name", name)("uniqueId", uniqueId);
}

}  // namespace undercut
