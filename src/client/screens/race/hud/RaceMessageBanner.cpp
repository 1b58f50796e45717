/*
 * Polls the session's message list once a frame and redraws the banner when another message has
 * come up or the current one has gone. The count copied at the last redraw and the body's own
 * visibility are all that it remembers. The icon and colour come from a table looked up by the
 * message's kind. The cue belongs to the per-frame path alone, so a banner that is merely enabled
 * again shows its message silently.
 */
#include "client/screens/race/hud/RaceMessageBanner.h"

#include <algorithm>

#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

struct BannerStyle {
    RaceMessageKind kind;
    const char* icon;
    Color colour;
};

constexpr Color kBannerPurple = Color::FromRgb(0xdd7add);
// Stands in for a kind that has no row in the table below; its own kind is not read.
constexpr BannerStyle kPlainBanner{RaceMessageKind::None, "icon:mic", UiPalette::ProgressText};
// Searched from the top, and the first match wins, so a second row for a kind would have no
// effect.
constexpr BannerStyle kBannerStyles[] = {
    {RaceMessageKind::NewLeader, "icon:emoji_events", UiPalette::IconHighlight},
    {RaceMessageKind::FastestLap, "icon:timer", kBannerPurple},
    {RaceMessageKind::SessionBestSector, "icon:timer", kBannerPurple},
    {RaceMessageKind::FastestPitStop, "icon:build", kBannerPurple},
    {RaceMessageKind::PersonalBestLap, "icon:timer", UiPalette::TimingStatus2},
    {RaceMessageKind::PersonalBestSector, "icon:timer", UiPalette::TimingStatus2},
    {RaceMessageKind::EnteredPits, "icon:build", UiPalette::ProgressText},
    {RaceMessageKind::LeftPitBox, "icon:build", UiPalette::ProgressText},
    {RaceMessageKind::PlacesGained, "icon:arrow_upward", UiPalette::Positive},
    {RaceMessageKind::PlacesLost, "icon:arrow_downward", UiPalette::Negative},
    {RaceMessageKind::Puncture, "icon:tire_repair", UiPalette::Negative},
    {RaceMessageKind::Breakdown, "icon:car_repair", UiPalette::Negative},
    {RaceMessageKind::Crash, "icon:car_crash", UiPalette::Negative},
    {RaceMessageKind::OutOfFuel, "icon:local_gas_station", UiPalette::Negative},
    {RaceMessageKind::Penalty, "icon:gavel", UiPalette::Negative},
    {RaceMessageKind::Contact, "icon:warning", UiPalette::IconHighlight},
    {RaceMessageKind::Spin, "icon:warning", UiPalette::IconHighlight},
    {RaceMessageKind::RanWide, "icon:warning", UiPalette::IconHighlight},
    {RaceMessageKind::LastLap, "icon:sports_score", UiPalette::Neutral},
    {RaceMessageKind::ChequeredFlag, "icon:sports_score", UiPalette::Neutral},
};

}  // namespace

REGISTER_BEHAVIOUR(RaceMessageBanner);

void RaceMessageBanner::Wire(Fields& fields) {
    WIRE(fields, body, kindIcon, messageText);
}

// Copies the count as it draws, so the next Update finds nothing new and plays no cue for a
// message that was already up.
void RaceMessageBanner::OnEnable() {
    if (Game::HasGame()) ShowCurrentMessage();
}

void RaceMessageBanner::Update() {
    if (!Game::HasGame()) return;
    const RaceMessageList& messages = RaceSession::Current().messageList;
    // The count catches one message replacing another while the banner stays up. The visibility
    // catches a message that ends: with the count at 4 on both sides but no current message, the
    // body is still active, so the redraw hides it and no cue plays.
    if (messages.shownCount == shownCount && messages.HasCurrent() == body->IsActiveSelf()) return;
    ShowCurrentMessage();
    if (messages.HasCurrent()) AudioManager::get_Instance().raceWidgetCue->PlayRandom();
}

void RaceMessageBanner::ShowCurrentMessage() {
    const RaceMessageList& messages = RaceSession::Current().messageList;
    shownCount = messages.shownCount;
    body->SetActive(messages.HasCurrent());
    // The current message is dereferenced below, so an empty list has to leave here.
    if (!messages.HasCurrent()) return;

    const auto* found = std::ranges::find(kBannerStyles, messages.current->kind, &BannerStyle::kind);
    const BannerStyle& style = found == std::end(kBannerStyles) ? kPlainBanner : *found;
    kindIcon->SetSprite(style.icon);
    kindIcon->SetColour(style.colour);
    messageText->SetLiteralText(GameUtility::StripTags(messages.current->Render()));
}

}  // namespace undercut
