/*
 * Creates a career in the first save slot step by step, looks at rules, team and person details,
 * and then returns to the menu to picture the slots in use. The slots are first shown empty, so
 * the area must begin without saves. The later pictures rely on the career made at the start,
 * which is what the copy step works from.
 */
#include "base/Files.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/slots/SaveSlotsScreen.h"
#include "harness/gallery/Gallery.h"
#include "model/people/drivers/Driver.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/save/SaveSystem.h"
#include "support/game/SetupActions.h"

namespace undercut {

GALLERY_AREA(setup) {
    using namespace SetupActions;
    OpenSlots(game);
    gallery.Take("SaveSlotsEmpty");
    ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    gallery.Take("PlayerName");
    game.Continue();
    gallery.Take("PrincipalDetails");
    game.Click("birthDateButton");
    gallery.Take("DatePicker");
    game.AnswerPopups();
    game.Click("countryButton");
    gallery.Take("CountryPicker");
    game.AnswerPopups();
    game.Continue();
    gallery.Take("PrincipalAppearance");
    game.Continue();
    gallery.Take("TeamName");
    game.Continue();
    gallery.Take("TeamLivery");
    game.Click("bodyPaint");
    gallery.Take("ColourChoice");
    game.ContinueTo(Screens::kHome);

    game.Open(Screens::kChampionshipRules);
    gallery.Take("Rules");
    // Looks the team up by its id, not by its place in the list.
    game.Open(Screens::kTeamIdentity, &Game::Current().teams->FindById(1));
    gallery.Take("RivalIdentity");
    game.Open(Screens::kDetailTabs, Game::PlayerTeam().GetDriver(0));
    gallery.Take("DriverDetails");
    game.ClickTab("driverPanel");
    gallery.Take("DriverAttributes");
    // The same screen as for the driver, opened on a staff member; ClickTab then brings up the
    // panel that fits a person of that kind.
    game.Open(Screens::kDetailTabs, Game::PlayerTeam().GetStaff(0));
    game.ClickTab("staffPanel");
    gallery.Take("StaffAttributes");

    SceneLoadGameMode::SwitchToMenu();
    // The menu scene has to finish loading before OpenSlots can find its controls.
    game.Settle();
    OpenSlots(game);
    gallery.Take("SaveSlots");
    ClickOnSlot(game, SaveSlot::First, "copyButton");
    gallery.Take("CopySlot");
    game.AnswerPopups();
    // A slot whose file is damaged, and the question before a new career takes its place.
    Files::WriteAtomically(App::get_Instance().saveSystem->GetSlotPath(SaveSlot::Third), "not a saved game");
    // The file was written without the screen knowing, so the slots must be read again before the
    // damage shows.
    SaveSlotsScreen::RefreshIfCurrent();
    game.Settle();
    gallery.Take("SaveSlotsDamaged");
    ClickOnSlot(game, SaveSlot::Third, "replaceButton");
    gallery.Take("ReplaceDamaged");
    // Closes the question, which would otherwise lie over the second slot's buttons.
    game.Click("firstButton");

    ClickOnSlot(game, SaveSlot::Second, "uploadButton");
    gallery.Take("Upload");
}

}  // namespace undercut
