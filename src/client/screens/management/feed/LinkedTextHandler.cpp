#include "client/screens/management/feed/LinkedTextHandler.h"

#include <algorithm>

#include "base/Strings.h"
#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/screens/management/feed/TweetPopup.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/PersonRegistry.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/text/TokenResolver.h"

namespace undercut {

namespace {

constexpr std::string_view kTeamLinkKind = "team";

void OpenLinkedScreen(std::string_view screen, Trackable& subject) {
    UiManager& ui = UiManager::get_Instance();
    auto& popup = PopupLayer::GetPopup<TweetPopup>();
    if (!ui.IsScreenLoaded(screen) || popup.IsAwaited()) return;
    popup.CloseAndFlush();
    ui.ShowScreenWithData(screen, &subject);
}

void FollowPersonLink(const Guid& id) {
    Game& game = Game::Current();
    if (game.player->uniqueId == id) return OpenLinkedScreen(Screens::kPlayerStats, *game.player);
    Person* person = game.persons->FindById(id);
    if (dynamic_cast<StaffMember*>(person)) return OpenLinkedScreen(Screens::kStaffMember, *person);
    auto* driver = dynamic_cast<Driver*>(person);
    if (!driver) return;
    if (!UiManager::get_Instance().IsCurrent(Screens::kRace)) return OpenLinkedScreen(Screens::kDriverDetail, *driver);
    if (auto* car = game.raceCars->FindCarOfDriver(*driver)) App::get_Instance().sceneView->FocusObject(*car, true);
}

void FollowTeamLink(const Guid& id) {
    // A race in progress is not left for a team's page.
    if (UiManager::get_Instance().IsCurrent(Screens::kRace)) return;
    for (Team* team : Game::Current().teams->GetTeams()) {
        if (team->uniqueId == id) OpenLinkedScreen(Screens::kTeamDetail, *team);
    }
}

}  // namespace

REGISTER_BEHAVIOUR(LinkedTextHandler);

void LinkedTextHandler::Awake() {
    for (Label* label : GetGameObject().GetComponentsInChildren<Label>()) label->linkClicked.Connect(*this, HandleLink);
}

std::string LinkedTextHandler::WithoutLinks(std::string markup) {
    for (std::size_t start = 0; (start = markup.find("<link=", start)) != std::string::npos;)
        markup.erase(start, std::min(markup.find('>', start), markup.size()) - start + 1);
    return Strings::Replace(markup, "</link>", "");
}

void LinkedTextHandler::HandleLink(std::string_view id) {
    const std::vector<std::string> words = Strings::Split(id, '=');
    const std::optional<Guid> target = words.size() == 2 ? Guid::Parse(Strings::Trim(words[1])) : std::nullopt;
    if (!target || !App::IsInGame()) return;
    if (words[0] == TokenResolver::kPersonLinkKind) FollowPersonLink(*target);
    if (words[0] == kTeamLinkKind) FollowTeamLink(*target);
}

}  // namespace undercut
