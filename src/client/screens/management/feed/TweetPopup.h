#pragma once

#include "client/ui/popups/AnimatedPanel.h"
#include "model/feed/PostedTweet.h"

namespace undercut {

class FeedSenderView;

/// Shows the feed's posts over the current screen, one after the other.
class TweetPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;

    void Show(PostedTweet tweet);
    /// Whether the game waits for this post, or one behind it, to be dismissed.
    bool IsAwaited() const;
    /// Makes way for a link's screen: the waiting posts go to the feed unread.
    void CloseAndFlush();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowTrait(const TweetArguments& arguments);
    void OnCloseClicked();

    Ref<Button> closeButton;
    Ref<FeedSenderView> senderView;
    Ref<Label> bodyText;
    Ref<Animator> fadeIn;
    Ref<GameObject> traitPanel;
    Ref<Image> traitIcon;
    Ref<Label> traitCaption, traitNameText, traitDescriptionText;
    std::function<void()> onClosed;
};

}  // namespace undercut
