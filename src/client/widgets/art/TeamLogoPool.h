#pragma once

#include <map>

#include "client/ui/lists/UiObjectPool.h"
#include "client/widgets/art/TeamLogoVariant.h"

namespace undercut {

/// The badges of made-up teams, shared by every team logo of the screens: a logo borrows a badge of its design and
/// gives it back when it shows another team. It lives as long as the program, and keeps a pool of badges for each
/// design that has been asked for, until a game is created or loaded.
class TeamLogoPool : public Trackable {
public:
    TeamLogoPool();
    ~TeamLogoPool() override;

    /// Prunes the pools whenever a game is created or loaded.
    void Subscribe();

    /// A badge of that design, now under `parent`; null for an id that the set lacks.
    TeamLogoVariant* Get(int id, GameObject& parent);
    /// Takes a badge back, or destroys one that no pool lent out. Null is ignored.
    void Release(TeamLogoVariant* item);
    /// Drops the free badges of every design but the player's, and the pools that are then empty.
    void Prune();

    bool HasPool(int id) const { return pools.contains(id); }
    int GetPoolCount() const { return static_cast<int>(pools.size()); }

private:
    Ref<GameObject> holder;
    std::map<int, UiObjectPool> pools;  // By design.
};

}  // namespace undercut
