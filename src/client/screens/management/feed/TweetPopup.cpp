#include "client/screens/management/feed/TweetPopup.h"

#include <array>
#include <utility>

#include "base/Lists.h"
#include "client/screens/management/feed/FeedSenderView.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/Sprites.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/traits/TraitEntry.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(TweetPopup);

void TweetPopup::Wire(Fields& fields) {
    AnimatedPanel::Wire(fields);
    WIRE(fields, closeButton, senderView, bodyText, fadeIn, traitPanel, traitIcon, traitCaption, traitNameText,
         traitDescriptionText);
}

void TweetPopup::Awake() {
    AnimatedPanel::Awake();
    closeButton->OnClick(*this, &TweetPopup::OnCloseClicked);
}

void TweetPopup::Update() {
    AnimatedPanel::Update();
    // Not settled when the post is shown: more may queue up behind it at any time.
    if (Game::HasGame() && IsAwaited()) bodyText->SetText(LinkedTextHandler::WithoutLinks(bodyText->GetText()));
}

void TweetPopup::OnDisable() {
    onClosed = nullptr;
}

void TweetPopup::Show(PostedTweet tweet) {
    ShowPanel();
    // The headquarters, the council and the broadcasters all post as the media, in the colour of the feed's writers.
    if (std::holds_alternative<const MediaSource*>(tweet.sender))
        senderView->Show(tweet.sender, SubjectKind::Broadcaster, SubjectKind::FeedAuthor);
    else
        senderView->Show(tweet.sender, tweet.senderKind);
    ShowTrait(tweet.arguments);
    onClosed = std::move(tweet.onClosed);
    bodyText->SetText(LinkedTextHandler::WithoutDeadLinks(tweet.text));
    fadeIn->Play("Appear");
}

void TweetPopup::ShowTrait(const TweetArguments& arguments) {
    static constexpr std::array kCaptionKeys{"Tweet.TraitGained", "Tweet.TraitHeld", "Tweet.TraitLost"};
    auto* driver = dynamic_cast<Driver*>(arguments.person.get());
    traitPanel->SetActive(arguments.trait && driver);
    if (!traitPanel->IsActiveSelf()) return;

    // A trait that has been lost is shown as the trait lists show one that is over: greyed, with nothing of its
    // description, which tells of it as it was while it lasted.
    constexpr float kLostAlpha = 0.5f;
    const bool lost = arguments.captionMode == TweetArguments::Caption::Lost;
    const TraitEntry trait(*arguments.trait);
    traitIcon->SetSprite(Sprites::Trait(trait.GetId()));
    traitIcon->SetAlpha(lost ? kLostAlpha : 1);
    traitNameText->SetText(trait.GetNameText());
    traitNameText->SetColour(lost                          ? UiPalette::Disabled
                             : arguments.trait->isPositive ? UiPalette::Positive
                                                           : UiPalette::Negative);
    traitDescriptionText->SetText(lost ? Localisation::GetText("Trait.Status.Over")
                                       : LinkedTextHandler::WithoutLinks(trait.GetDescriptionText(*driver)));
    traitCaption->SetActive(arguments.captionMode != TweetArguments::Caption::None);
    if (!traitCaption->IsActiveSelf()) return;
    TextArgs::text2 = driver->displayName;
    LocalisedText::SetText(At(kCaptionKeys, arguments.captionMode), traitCaption);
}

bool TweetPopup::IsAwaited() const {
    return get_IsOpen() && (onClosed || Game::Current().tweetFeed->HasWaitingCallback());
}

void TweetPopup::OnCloseClicked() {
    std::function<void()> callback = std::exchange(onClosed, nullptr);
    TweetFeed& feed = *Game::Current().tweetFeed;
    if (feed.HasPendingTweets()) {
        feed.ShowNextPending();
    } else {
        Hide();
        feed.RaiseFeedClosed();
    }
    CallOnce(callback);
}

void TweetPopup::CloseAndFlush() {
    if (!get_IsOpen()) return;
    Hide();
    Game::Current().tweetFeed->FlushPendingToFeed();
}

}  // namespace undercut
