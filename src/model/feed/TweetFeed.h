#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/FeedEntry.h"
#include "model/feed/PostedTweet.h"

namespace undercut {

class TweetView;
struct TextTemplate;

/// The social feed of a career: it words posts, shows them one at a time and keeps the latest.
///
/// A post is worded during the call, from the `TextArgs` that the poster has set. Its `onClosed` runs when the player
/// dismisses it, or at once when it cannot be shown, as in a game without a window.
class TweetFeed : public ModelObject {
public:
    using Callback = std::function<void()>;
    static constexpr size_t kMaxRecentEntries = 20;

    // Posting. The subject sends the post when it fits the chosen wording; `best` prefers the most specific wording.
    void Post(FeedCategory category, Ref<Person> subject = {}, Callback onClosed = {}, bool best = false,
              TweetArguments arguments = {});
    void PostTweet(FeedCategory category, Ref<Person> subject, const FeedAuthor* author, const MediaSource* mediaSource,
                   Callback onClosed, bool best, TweetArguments arguments);
    /// From a journalist drawn at random.
    void PostFromRandomPerson(FeedCategory category, Callback onClosed = {}, TweetArguments arguments = {});
    void PostWithAuthor(FeedCategory category, const FeedAuthor* author, Callback onClosed = {},
                        TweetArguments arguments = {});
    void PostWithMediaSource(FeedCategory category, const MediaSource* mediaSource, Callback onClosed = {},
                             TweetArguments arguments = {});
    /// `onClosed` goes with the last post, or runs at once when there is nothing to post.
    void PostRepeated(FeedCategory category, int count, Ref<Person> subject = {}, Callback onClosed = {},
                      bool best = false);

    // Adding to the feed without a popup.
    void AddToFeedOnly(FeedCategory category, Ref<Person> subject = {}, const Callback& onDone = {});
    void AddToFeedRepeated(FeedCategory category, int count, const Callback& onDone = {});
    void AddFeedEntry(FeedValueEntry::Kind kind, int value, std::string text, bool read);
    void AddPersonFeedEntry(std::shared_ptr<Person> person, std::string text, bool read);

    /// Whether a post is open before the player; false without a window.
    bool IsShowing() const;
    // Posts waiting behind the open popup.
    bool HasPendingTweets() const { return !pendingTweets.empty(); }
    /// Whether flushing them would lose a callback, theirs or the one for the popup's closing.
    bool HasWaitingCallback() const;
    void ShowNextPending();
    /// Moves them all into the feed as unread, without running their callbacks.
    void FlushPendingToFeed();

    // A callback that runs once, when the popup is dismissed with nothing left to show.
    void SetFeedClosedCallback(Callback callback) { feedClosed = std::move(callback); }
    void ClearFeedClosedCallback() { feedClosed = nullptr; }
    void RaiseFeedClosed();

    // The recent feed, oldest first.
    const std::deque<std::shared_ptr<FeedEntry>>& GetRecentEntries() const { return recentEntries; }
    bool HasRecentEntries() const { return !recentEntries.empty(); }
    bool HasUnreadEntries() const;

    // Which wordings of a category have been used since it last ran out.
    bool IsTemplateUsed(FeedCategory category, int position) const;
    void MarkTemplateUsed(FeedCategory category, int position);
    void ClearUsedTemplates(FeedCategory category);

    /// The text key of a handle that suits the kind of person.
    static std::string PickHandleKey(const Person& person);
    static std::string FormatTweetText(const TextTemplate& wording, Person* sender, const FeedAuthor* author);

    /// Drops every callback, as the game is torn down.
    void Destroy();
    void Serialise(Archive& archive) override;

private:
    void Show(PostedTweet tweet, TweetView& view);
    void AddPendingToFeed(const PostedTweet& tweet, bool read);
    void AddEntry(std::shared_ptr<FeedEntry> entry);
    void TrimRecentEntries();

    std::deque<PostedTweet> pendingTweets;
    std::map<FeedCategory, std::vector<int>> usedTemplates;
    std::deque<std::shared_ptr<FeedEntry>> recentEntries;
    Callback feedClosed;
};

}  // namespace undercut
