#pragma once

#include "engine/render/Mesh.h"

namespace undercut {

inline constexpr int kTrophyCount = 3;

/// Gold, silver and bronze, standing at the origin and up to 2 m high.
struct TrophyModel {
    static TrophyModel Build(int index);

    Mesh metal;
    Mesh plinth;
};

}  // namespace undercut
