/*
 * Turns link tags in label text into jumps to a person's or a team's screen, and strips such tags
 * from text. HandleLink, which Awake connects to the labels, parses the id and has its target
 * looked up in the current game before a screen is opened. WithoutDeadLinks goes through the same
 * parsing and lookup, so a name it leaves linked had a target when the text was prepared.
 * WithoutLinks drops the tags without looking at their ids.
 */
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
    // An awaited post holds a callback or has one queued behind it, and TweetPopup drops its own
    // when it is disabled. Following the link then could lose it, so the click does nothing.
    if (!ui.IsScreenLoaded(screen) || popup.IsAwaited()) return;
    popup.CloseAndFlush();
    ui.ShowScreenWithData(screen, &subject);
}

struct LinkTarget {
    std::string_view kind;
    Guid id;
};

std::optional<LinkTarget> ParseLink(std::string_view id) {
    const std::vector<std::string> words = Strings::Split(id, '=');
    const std::optional<Guid> target = words.size() == 2 ? Guid::Parse(Strings::Trim(words[1])) : std::nullopt;
    if (!target) return std::nullopt;
    // The kind is taken from the constant and not from words, because LinkTarget holds a view and
    // words is gone once this returns.
    if (words[0] == TokenResolver::kPersonLinkKind) return LinkTarget{TokenResolver::kPersonLinkKind, *target};
    if (words[0] == kTeamLinkKind) return LinkTarget{kTeamLinkKind, *target};
    return std::nullopt;
}

// A retired driver has no page to open, as his row in the standings opens none; after some years he is forgotten.
Person* FindLinkedPerson(const Guid& id) {
    Game& game = Game::Current();
    if (game.player->uniqueId == id) return game.player.get();
    Person* person = game.persons->FindById(id);
    const auto* driver = dynamic_cast<const Driver*>(person);
    if (driver && driver->IsRetired()) return nullptr;
    return driver || dynamic_cast<StaffMember*>(person) ? person : nullptr;
}

Team* FindLinkedTeam(const Guid& id) {
    for (Team* team : Game::Current().teams->GetTeams()) {
        if (team->uniqueId == id) return team;
    }
    return nullptr;
}

bool LeadsSomewhere(const LinkTarget& link) {
    return link.kind == kTeamLinkKind ? FindLinkedTeam(link.id) != nullptr : FindLinkedPerson(link.id) != nullptr;
}

void FollowPersonLink(const Guid& id) {
    Game& game = Game::Current();
    // A null result falls through the checks below and ends at the driver test, as a dynamic_cast
    // of null is null.
    Person* person = FindLinkedPerson(id);
    if (person == game.player.get()) return OpenLinkedScreen(Screens::kPlayerStats, *game.player);
    if (dynamic_cast<StaffMember*>(person)) return OpenLinkedScreen(Screens::kStaffMember, *person);
    auto* driver = dynamic_cast<Driver*>(person);
    if (!driver) return;
    // During a race the race screen stays, and the scene view focuses on the driver's car if one
    // is found.
    if (!UiManager::get_Instance().IsCurrent(Screens::kRace)) return OpenLinkedScreen(Screens::kDriverDetail, *driver);
    if (auto* car = game.raceCars->FindCarOfDriver(*driver)) App::get_Instance().sceneView->FocusObject(*car, true);
}

void FollowTeamLink(const Guid& id) {
    // A race in progress is not left for a team's page.
    if (UiManager::get_Instance().IsCurrent(Screens::kRace)) return;
    if (Team* team = FindLinkedTeam(id)) OpenLinkedScreen(Screens::kTeamDetail, *team);
}

}  // namespace

REGISTER_BEHAVIOUR(LinkedTextHandler);

void LinkedTextHandler::Awake() {
    for (Label* label : GetGameObject().GetComponentsInChildren<Label>()) label->linkClicked.Connect(*this, HandleLink);
}

std::string LinkedTextHandler::WithoutLinks(std::string markup) {
    // If a tag has no closing bracket, min falls back to the size of the text and everything from
    // the tag on is erased.
    for (std::size_t start = 0; (start = markup.find("<link=", start)) != std::string::npos;)
        markup.erase(start, std::min(markup.find('>', start), markup.size()) - start + 1);
    return Strings::Replace(markup, "</link>", "");
}

std::string LinkedTextHandler::WithoutDeadLinks(std::string markup) {
    // Targets are looked up in the current game, so without one no link can be judged and the text
    // is returned as it came.
    if (!Game::HasGame()) return markup;
    constexpr std::string_view kOpening = "<link=", kClosing = "</link>";
    for (std::size_t start = 0; (start = markup.find(kOpening, start)) != std::string::npos;) {
        const std::size_t tagEnd = markup.find('>', start);
        const std::size_t close = markup.find(kClosing, start);
        if (tagEnd == std::string::npos || close == std::string::npos || close < tagEnd) break;
        std::string_view id =
            std::string_view(markup).substr(start + kOpening.size(), tagEnd - start - kOpening.size());
        if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
        const std::optional<LinkTarget> link = ParseLink(id);
        if (link && LeadsSomewhere(*link)) {
            start = close + kClosing.size();
            continue;
        }
        // The closing tag goes first, since erasing the opening one would shift its position. As
        // start stays put, the next search goes on from the name that the tag enclosed.
        markup.erase(close, kClosing.size());
        markup.erase(start, tagEnd - start + 1);
    }
    return markup;
}

void LinkedTextHandler::HandleLink(std::string_view id) {
    const std::optional<LinkTarget> link = ParseLink(id);
    if (!link || !App::IsInGame()) return;
    if (link->kind == TokenResolver::kPersonLinkKind) FollowPersonLink(link->id);
    if (link->kind == kTeamLinkKind) FollowTeamLink(link->id);
}

}  // namespace undercut
