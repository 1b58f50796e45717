/*
 * Lends badge objects by design and takes them back, so that logos can reuse them. Free badges sit
 * under an inactive, persistent holder, and Get moves one from there to the borrower's parent.
 * Release finds the pool by the badge's current design, so a borrower must not change the design
 * of a badge on loan. Prune runs when a game is created or loaded, once Subscribe has been called.
 */
#include "client/widgets/art/TeamLogoPool.h"

#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/player/PlayerProfile.h"

namespace undercut {

TeamLogoPool::TeamLogoPool() {
    holder = GameObject::Create("Team logos");
    holder->persistent = true;
    holder->SetActive(false);
}

TeamLogoPool::~TeamLogoPool() {
    if (holder) holder->Destroy();
}

void TeamLogoPool::Subscribe() {
    Game::GameCreated.Connect(*this, &TeamLogoPool::Prune);
    Game::GameLoaded.Connect(*this, &TeamLogoPool::Prune);
}

TeamLogoVariant* TeamLogoPool::Get(int id, GameObject& parent) {
    Prefab design = TeamLogoVariantSet::Find(id);
    if (!design) return nullptr;
    auto pool = pools.find(id);
    if (pool == pools.end()) pool = pools.try_emplace(id, std::move(design), 1, holder.Get()).first;
    GameObject& badge = pool->second.Get();
    GameUtility::SetParentIfChanged(badge, &parent);
    auto& variant = Required(badge.GetComponent<TeamLogoVariant>());
    // One prefab serves every design, so the badge must be told its own. Release also reads it to
    // find the pool.
    variant.SetDesign(id);
    return &variant;
}

void TeamLogoPool::Release(TeamLogoVariant* item) {
    if (!item) return;
    GameObject& badge = item->GetGameObject();
    const auto pool = pools.find(item->GetDesign());
    if (pool != pools.end()) {
        badge.SetParent(holder);
        if (pool->second.Release(badge)) return;
    }
    // Reached when the design has no pool, or when its pool refuses the badge.
    badge.Destroy();
}

void TeamLogoPool::Prune() {
    if (!Game::HasGame()) return;
    const int kept = Game::Current().player->teamSetup.identity.badgeIndex;
    for (auto entry = pools.begin(); entry != pools.end();) {
        auto& [id, pool] = *entry;
        // Free badges go first, so the total then counts just those on loan; a pool with loans
        // must stay to take them back.
        if (id != kept) pool.DestroyFree();
        if (id == kept || pool.GetTotal() > 0) {  // The player's, or still on show somewhere.
            ++entry;
            continue;
        }
        pool.ClearLists();
        entry = pools.erase(entry);
    }
}

}  // namespace undercut
