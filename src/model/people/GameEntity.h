#pragma once

#include "base/Guid.h"
#include "model/ModelObject.h"

#include <string>

namespace undercut {

/// A named thing of a career that the game tracks individually, such as a person or a team.
class GameEntity : public ModelObject {
public:
    GameEntity();

    /// Runs once after creation, and never for an entity read from a saved game.
    virtual void Initialise() {}
    /// Runs when the entity leaves the game. It stays readable for whoever still holds it.
    virtual void Release() {}
    virtual void Refresh() {}
    virtual void PrepareForSave() {}
    virtual void OnLoaded() {}

    void Serialise(Archive& archive) override;

    std::string name;
    Guid uniqueId;
};

}  // namespace undercut
