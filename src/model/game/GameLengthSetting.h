#pragma once

#include "model/ModelObject.h"

namespace undercut {

enum class GameLength { Short = 0, Medium = 1, Long = 2 };

/// Selects which block of the race tuning applies to a career.
class GameLengthSetting : public ModelObject {
public:
    void Serialise(Archive& archive) override;

    GameLength value = GameLength::Medium;
};

}  // namespace undercut
