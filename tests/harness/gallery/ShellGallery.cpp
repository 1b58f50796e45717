/*
 * Pictures the main menu and its popups, the menu inside a career, a save under way, a system
 * dialog and the bridge service's reply. It writes to state outside the game, namely preferences
 * and text arguments, so the order of setting, showing and clearing matters.
 */
#include <array>

#include "base/Preferences.h"
#include "client/app/App.h"
#include "client/services/GameServices.h"
#include "client/services/NativeDialogs.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "harness/gallery/Gallery.h"
#include "model/save/SaveFile.h"
#include "model/text/TextArgs.h"

namespace undercut {

GALLERY_AREA(shell) {
    gallery.Take("MainMenu");
    game.Click("achievementsButton");
    gallery.Take("Achievements");
    game.AnswerPopups();
    game.Click("optionsButton");
    gallery.Take("Options");
    // A distributor's addresses bring the links to the game's pages, from the menu's next showing.
    constexpr std::array kLinkKeys{"SiteAddress", "CommunityAddress", "NewsAddress"};
    for (const char* key : kLinkKeys) Preferences::SetString(key, "https://example.org/");
    game.Back();
    gallery.Take("MainMenuLinks");
    // Preferences are stored apart from this game, so the keys are removed once the picture is
    // taken; otherwise the links could turn up in later menus.
    for (const char* key : kLinkKeys) Preferences::DeleteKey(key);

    game.StartCareer();
    game.Click("menuButton");
    gallery.Take("GameMenu");
    game.Click("quitButton");
    gallery.Take("Quit");
    game.Click("firstButton");
    game.Press("saveButton");
    // Taken before Settle, to catch the save while it is still being shown.
    gallery.Take("Saving");
    game.Settle();
    // The arguments are static and must be set before GetText below fills them into the message.
    TextArgs::text2 = "/home/player/.local/share/undercut/saves";
    TextArgs::text3 = Localisation::GetEnumText(SaveFileFault::DiskFull);
    NativeDialogs::ShowMessage(
        Localisation::GetText("Save.Failed.Title"),
        Localisation::GetText("Save.Failed.Message") + " " + Localisation::GetText("Save.Failed.Kept"));
    gallery.Take("Dialog");
    // The dialog is dismissed before the service is asked for its own popup.
    game.DeclineSystemDialog();

    // The alternative game service, asked for its list before it has connected.
    GameServices& services = *App::get_Instance().gameServices;
    services.UseBridge();
    services.ShowAchievements();
    gallery.Take("BridgeNotConnected");
    game.AnswerPopups();
}

}  // namespace undercut
