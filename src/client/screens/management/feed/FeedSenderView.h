#pragma once

#include "engine/UiFwd.h"
#include "model/feed/PostedTweet.h"

namespace undercut {

class FeedEntry;
class MediaSourceIcon;
class PortraitHolder;

/// Who a post or a random event is from: picture, name, handle and kind of sender.
class FeedSenderView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const TweetSender& sender, SubjectKind kind) { Show(sender, kind, kind); }
    /// Under the label of one kind of sender and in the colour of another.
    void Show(const TweetSender& sender, SubjectKind labelKind, SubjectKind colourKind);
    /// Shows nobody when the entry's sender is no longer known.
    void ShowSenderOf(const FeedEntry& entry);
    void Clear();

private:
    void ShowSender(const std::shared_ptr<Person>& person);
    void ShowSender(const FeedAuthor* author);
    void ShowSender(const SponsorDefinition* sponsor);
    void ShowSender(const MediaSource* source);

    Ref<Label> nameText, handleText, kindText;
    Ref<Graphic> kindGraphic;
    Ref<PortraitHolder> portrait;
    Ref<MediaSourceIcon> mediaIcon;
    Ref<Image> logoImage;
};

}  // namespace undercut
