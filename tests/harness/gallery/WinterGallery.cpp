/*
 * Plays one career from its first weekends through the season's end and the winter up to the first
 * session results, and calls gallery.Take at each stop. All steps share one running game, so each
 * needs the screens before it in this order.
 */
#include "harness/gallery/Gallery.h"
#include "support/game/WinterActions.h"

namespace undercut {

GALLERY_AREA(winter) {
    game.StartCareer();
    game.SimulateWeekends(6);
    game.Open(Screens::kSeasonHistory);
    gallery.Take("Standings");
    game.Open(Screens::kPlayerStats);
    gallery.Take("PlayerStats");
    game.Open(Screens::kInvestment);
    game.Click("plusButton");
    gallery.Take("Investment");

    HandThePlayerBothTitles();
    game.SimulateToSeasonEnd();
    game.AnswerTopPopup();
    gallery.Take("Progress", 1.2f);
    for (const std::string_view screen : {Screens::kChampionDriver, Screens::kTeamIntro, Screens::kPrizeMoney,
                                          Screens::kChampionshipComparison, Screens::kNewGame}) {
        game.ContinueTo(screen);
        gallery.Take(screen);
    }
    game.Open(Screens::kPromotionChoice);
    gallery.Take("PromotionChoice");
    game.Click("moveUpToggle");  // Continue waits for the player's own choice.
    game.ContinueTo(Screens::kHome);
    game.Continue();
    game.AnswerPopups();
    gallery.Take("Moves");
    game.ContinueTo(Screens::kCarComparisonReveal);
    // Each stage is taken before Continue leaves it, and the third Continue lets the walk below go
    // on to the session results.
    for (const char* stage : {"RevealValues", "RevealChassis", "RevealRanking"}) {
        gallery.Take(stage, 15);
        game.Continue();
    }
    game.ContinueTo(Screens::kSessionResults);
    gallery.Take("Test", 30);
}

}  // namespace undercut
