/*
 * Shows a card for each championship, gives it a status that says whether it can be chosen, and
 * acts on the card switched on. The same screen serves a new career, a single event and the end of
 * a season, told apart by the single-event flag and the SeasonEnd state. Show has Refresh fill the
 * cards and pick a default. ReturnFalseHook then reads the toggles back through FindSelected and
 * starts the event, starts the career or asks the player to confirm next season.
 */
#include "client/screens/race/entry/NewGameScreen.h"

#include <utility>

#include "base/Lists.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/app/states/StartStates.h"
#include "client/screens/shell/IntroVideoScreen.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/art/TintedTextureImage.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/people/team/PlayerDefaultsTable.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// The wait before the highlight pulses and the promotion unlocks, not the length of the pulse.
constexpr float kPromotionHighlightSeconds = 1;
constexpr std::array kSeriesDescriptionKeys = {"NewGame.About.0", "NewGame.About.1", "NewGame.About.2"};
// Indexed by the numeric value of ChampionshipChoice::Status, so the order has to match the
// enum's.
constexpr std::array kChoiceStatusKeys = {"NewGame.Status.Open",      "NewGame.Status.Start",  "NewGame.Status.Current",
                                          "NewGame.Status.Promotion", "NewGame.Status.Higher", "NewGame.Status.Lower"};

bool IsChoosingNextSeason() {
    return GameStateManager::CurrentId() == GameStateId::SeasonEnd;
}

// Tier numbers fall as the championships rise. At season's end with the player in tier 2, tier 2
// is Current, tier 1 is Promotion and tier 0 is Higher; with the player in tier 1, tier 2 is Lower
// and tier 0 is Promotion.
ChampionshipChoice::Status GetChoiceStatus(int tier) {
    using enum ChampionshipChoice::Status;
    if (Game::Current().IsSingleEvent()) return Open;
    if (!IsChoosingNextSeason()) return tier == kLowestTier ? Start : Higher;
    const int current = Game::PlayerChampionship().tier;
    if (tier > current) return Lower;
    return tier == current ? Current : tier == current - 1 ? Promotion : Higher;
}

// Callers fill in only where the clip leads, a screen or a game state; the clip and its cue are
// added here.
void PlayChampionshipIntro(const Championship& championship, IntroVideo video) {
    video.videoName = IntroVideoScreen::GetChampionshipClip(championship.tier);
    video.cue = IntroCue::Championship;
    IntroVideoScreen::Get().Setup(std::move(video));
    UiManager::get_Instance().ShowScreen(Screens::kIntroVideo);
}

}  // namespace

REGISTER_BEHAVIOUR(ChampionshipChoice);
REGISTER_BEHAVIOUR(NewGameScreen);

void ChampionshipChoice::Wire(Fields& fields) {
    WIRE(fields, toggle, highlight, badge, carImage, descriptionText, statusText);
}

void ChampionshipChoice::Show(const Championship& championship, Status status) {
    const bool isOutOfReach = status == Status::Higher || status == Status::Lower;
    badge->Setup(&championship);
    carImage->SetTeam(status == Status::Current ? Game::PlayerTeam() : Required(championship.GetTeam(0)));
    LocalisedText::SetText(At(kSeriesDescriptionKeys, championship.tier), descriptionText);
    LocalisedText::SetText(At(kChoiceStatusKeys, ToInt(status)), statusText);
    SetProperty("locked", isOutOfReach);
    // A promotion is not shown as locked, yet its toggle stays shut until Refresh or
    // OfferPromotion opens it.
    toggle->SetInteractable(!isOutOfReach && status != Status::Promotion);
}

void NewGameScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, choices);
}

void NewGameScreen::Show() {
    ScreenBase::Show();
    if (!Game::HasGame()) return;
    // The championship chosen outlasts a visit to the options; shown afresh, the choice starts on its default.
    const Championship* chosen = IsShownByBack() ? FindSelected() : nullptr;
    // FindSelected has to read the toggles before this call, since Refresh switches the default
    // on.
    Refresh(chosen ? std::optional(chosen->tier) : std::nullopt);
    if (Game::Current().IsSingleEvent()) {
        UiManager::get_Instance().SetBackOverride(SceneLoadGameMode::SwitchToMenu);
    } else if (IsChoosingNextSeason()) {
        SetBottomBarMode(BottomBarMode::Ceremony);
        SetTopBarTitle("NewGame.Title.NextSeason");
    }
}

void NewGameScreen::Hide() {
    ScreenBase::Hide();
    // The override is set for a single event's visit, and clearing it here keeps it from outliving
    // the screen.
    UiManager::get_Instance().ClearBackOverride();
}

void NewGameScreen::Refresh(std::optional<int> keptTier) {
    for (const auto& championship : Game::Current().championships->championships)
        At(choices, championship->tier)->Show(*championship, GetChoiceStatus(championship->tier));

    const int newGameTier = Game::Current().IsSingleEvent() ? kTopTier : kLowestTier;
    const int tier = IsChoosingNextSeason() ? Game::PlayerChampionship().tier : newGameTier;
    At(choices, tier)->toggle->SetIsOn(true);
    // Cleared on each refresh and set again once the promotion is open, so a fresh visit goes
    // through the wait again.
    const bool wasOffered = std::exchange(promotionOffered, false);
    if (IsChoosingNextSeason() && tier != kTopTier) {
        // A promotion offered once stays open to be taken, without a second wait for it.
        if (keptTier && wasOffered) {
            At(choices, tier - 1)->toggle->SetInteractable(true);
            promotionOffered = true;
        } else {
            StartCoroutine(OfferPromotion(tier - 1));
        }
    }
    // Runs last so that the kept tier wins over the default. With the player in tier 2 and an
    // offered tier 1 kept, tier 2 goes on first, tier 1 is unlocked, and then tier 1 goes on. A
    // kept tier that is still shut leaves the default in place.
    if (keptTier && At(choices, *keptTier)->toggle->IsInteractable()) At(choices, *keptTier)->toggle->SetIsOn(true);
}

Coroutine NewGameScreen::OfferPromotion(int tier) {
    // The buttons stay off until the promotion is open and selected, so the player cannot use them
    // to move on during the wait.
    SetHudButtonsInteractable(false);
    co_await WaitSeconds(kPromotionHighlightSeconds);
    const ChampionshipChoice& choice = *At(choices, tier);
    choice.highlight->SetTrigger("Pulse");
    choice.toggle->SetInteractable(true);
    choice.toggle->SetIsOn(true);
    promotionOffered = true;
    SetHudButtonsInteractable(true);
}

Championship* NewGameScreen::FindSelected() const {
    for (int tier = 0; tier < kTierCount; ++tier) {
        if (At(choices, tier)->toggle->IsOn()) return Game::Current().championships->GetChampionshipByTier(tier);
    }
    return nullptr;
}

bool NewGameScreen::ReturnFalseHook() {
    const Championship* championship = FindSelected();
    if (!championship) return true;
    if (IsChoosingNextSeason()) {
        ConfirmNextSeason(*championship);
    } else if (Game::Current().IsSingleEvent()) {
        StartSingleEvent(*championship);
    } else {
        StartCareer(*championship);
    }
    return true;
}

void NewGameScreen::ConfirmNextSeason(const Championship& championship) {
    const bool stays = championship.IsPlayerChampionship();
    // Holds the answer by value, as the popup calls this after the function has returned. Besides
    // the player's own championship only the promotion can be selected, so AcceptPromotion is not
    // told a tier; it is handed goOn, which staying calls directly.
    const auto confirm = [stays] {
        const auto goOn = [] { GameStateManager::Current().ContinueCurrentState(); };
        stays ? goOn() : Game::Current().championships->AcceptPromotion(goOn);
    };
    TextArgs::text2 = championship.GetLocalisedName();
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", confirm, "Common.Confirm",
                                                stays ? "Promotion.Stay" : "Promotion.MoveUp", "Promotion.Title");
}

void NewGameScreen::StartSingleEvent(const Championship& championship) {
    // TeamSelectScreen looks the championship up by this id, so it is stored before the intro
    // leads there.
    GameStateManager::Current().GetState<SeasonStartState>().championshipId = championship.id;
    PlayChampionshipIntro(championship, {.nextScreen = std::string(Screens::kTeamSelect)});
}

void NewGameScreen::StartCareer(const Championship& championship) {
    Game& game = Game::Current();
    // The championship passed in only picks the clip, since a new career has just the lowest tier
    // unlocked. The team comes from the defaults table and is set up before the week is processed.
    TeamList::InitialisePlayerTeam(game.teams->FindById(PlayerDefaultsTable::GetPlayerTeamId()));
    game.ProcessWeek();
    PlayChampionshipIntro(championship, {.nextState = GameStateId::Management});
}

}  // namespace undercut
