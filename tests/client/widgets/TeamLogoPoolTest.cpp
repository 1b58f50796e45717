/*
 * Follows custom team badges through the pool that lends them, across a save and reload: the
 * player's design and one on show keep their pools, while a design given back loses its pool until
 * it is asked for again.
 */
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/TeamLogoPool.h"
#include "client/widgets/art/TeamLogoVariant.h"
#include "engine/Ui.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/team/Team.h"
#include "support/game/GameTest.h"

namespace undercut {
namespace {

using TeamLogoPoolTest = GameTest;

TEST_F(TeamLogoPoolTest, LendsBadgesByDesignAndKeepsAfterALoadOnlyThePlayersAndThoseOnShow) {
    game.StartCareer();
    TeamLogoPool& pool = UiManager::get_Instance().get_TeamLogoPool();
    const int player = Game::Current().player->teamSetup.identity.badgeIndex;
    ASSERT_TRUE(Game::PlayerTeam().HasLogo());
    EXPECT_TRUE(pool.HasPool(player)) << "the HUD's logo borrows the player's badge";

    GameObject& parent = GameObject::Create("Logos on show");
    // Persistent, so that the badge on show beneath it outlives the reload.
    parent.persistent = true;
    const int count = TeamLogoVariantSet::get_Count();
    // Designs run from 0 to count - 1, so this is one too many: it gives null and must not create
    // a pool.
    EXPECT_EQ(pool.Get(count, parent), nullptr);
    EXPECT_FALSE(pool.HasPool(count));

    // Wraps round: with 5 designs and the player on 4, these are 0 and 1.
    const int shown = (player + 1) % count;
    const int dropped = (player + 2) % count;
    const Ref<TeamLogoVariant> onShow = pool.Get(shown, parent);
    TeamLogoVariant* returned = pool.Get(dropped, parent);
    ASSERT_TRUE(onShow && returned);
    EXPECT_EQ(returned->GetGameObject().GetParent(), &parent);
    EXPECT_EQ(returned->GetDesign(), dropped);
    pool.Release(returned);
    EXPECT_EQ(pool.Get(dropped, parent), returned) << "a badge that is given back is lent again";
    pool.Release(returned);

    game.SaveAndReload();
    EXPECT_TRUE(pool.HasPool(player));
    EXPECT_TRUE(pool.HasPool(shown));
    EXPECT_TRUE(onShow);
    EXPECT_FALSE(pool.HasPool(dropped));
    EXPECT_NE(pool.Get(dropped, parent), nullptr);
    EXPECT_TRUE(pool.HasPool(dropped));

    // One that no pool lent out is not kept.
    const Ref<TeamLogoVariant> stray = Prefab::Named("TeamLogoVariant").Instantiate<TeamLogoVariant>(&parent);
    pool.Release(stray.Get());
    // The released badge is gone only after a step, which the Ref then reports.
    game.Step();
    EXPECT_FALSE(stray);
    parent.Destroy();
}

}  // namespace
}  // namespace undercut
