/*
 * Turns a category and an optional subject into a worded post, then shows it, queues it or files
 * it straight into the recent feed. `PostTweet` is the common path for posts with a popup: the
 * database picks a wording, `WordTweet` settles the sender and text, and the result goes to `Show`
 * or waits in `pendingTweets` until `ShowNextPending` or `FlushPendingToFeed`. `AddToFeedOnly`
 * shares the picking and wording but needs no view. New entries pass through `AddEntry`, which
 * keeps the list short and the game's unread counter in step.
 */
#include "model/feed/TweetFeed.h"

#include <optional>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Service.h"
#include "model/database/GameDatabase.h"
#include "model/feed/TweetDatabase.h"
#include "model/feed/TweetView.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/PersonPool.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/prospects/YoungDriver.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/staff/StaffMember.h"
#include "model/season/events/EventCondition.h"
#include "model/text/TextArgs.h"

namespace undercut {
namespace {

/// The numbers in the keys of the handles that suit one kind of person; both ends are included.
struct HandleRange {
    int first, last;
};
// The three ranges and the player's number follow one another without gap or overlap: 5 staff
// handles, 85 fan handles, 5 driver handles, then one. Moving a boundary means moving its
// neighbour, and each number must have a `Handle.` text.
constexpr HandleRange kStaffHandles = {10000001, 10000005};
constexpr HandleRange kFanHandles = {10000006, 10000090};
constexpr HandleRange kDriverHandles = {10000091, 10000095};
constexpr int kPlayerHandle = 10000096;

/// Nothing when nobody of the wording's kind exists.
std::optional<TweetSender> ChooseSender(const PickedTweet& pick, const FeedAuthor* author,
                                        const MediaSource* mediaSource) {
    // The wording's kind decides which source counts, so an author or media source supplied by the
    // caller is ignored when the wording wants another kind. The wording must not be null, which
    // `WordTweet` checks first.
    const SubjectKind kind = pick.wording->senderKind;
    if (kind == SubjectKind::FeedAuthor) return author ? author : &GameDatabase::Get().feedAuthorTable.GetRandom();
    if (EventCondition::IsMediaSourceKind(kind)) {
        return mediaSource ? mediaSource : EventCondition::GetDefaultMediaSource(kind);
    }
    // A sponsor wording takes the sponsor from the global `TextArgs`. With none set, it falls
    // through to the person in the pick, if there is one.
    if (kind == SubjectKind::Sponsor && TextArgs::sponsor) return &TextArgs::sponsor->GetDefinition();
    if (pick.sender) return pick.sender;
    return std::nullopt;
}

std::optional<PostedTweet> WordTweet(const PickedTweet& pick, const FeedAuthor* author,
                                     const MediaSource* mediaSource) {
    if (!pick.wording) return std::nullopt;
    const std::optional<TweetSender> sender = ChooseSender(pick, author, mediaSource);
    if (!sender) return std::nullopt;

    // `std::get_if` gives the address of the stored pointer, or null when the sender is of another
    // type, hence the second dereference below.
    const FeedAuthor* const* writer = std::get_if<const FeedAuthor*>(&*sender);
    std::string text = TweetFeed::FormatTweetText(*pick.wording, pick.sender.get(), writer ? *writer : nullptr);
    return PostedTweet{pick.wording->senderKind, *sender, std::move(text), {}, {}};
}

}  // namespace

void TweetFeed::Post(FeedCategory category, Ref<Person> subject, Callback onClosed, bool best,
                     TweetArguments arguments) {
    PostTweet(category, subject, nullptr, nullptr, std::move(onClosed), best, std::move(arguments));
}

void TweetFeed::PostTweet(FeedCategory category, Ref<Person> subject, const FeedAuthor* author,
                          const MediaSource* mediaSource, Callback onClosed, bool best, TweetArguments arguments) {
    TweetView* view = Service<TweetView>::Find();
    std::optional<PostedTweet> tweet;
    // Without a view nothing is picked, so no wording is marked as used for a post that nobody
    // could see.
    if (view) {
        const TweetDatabase& database = TweetDatabase::Get();
        tweet = WordTweet(best ? database.PickBestTemplate(category, *this, subject)
                               : database.PickRandomTemplate(category, *this, subject),
                          author, mediaSource);
    }
    // Reached without a view, without a fitting wording or without a sender. Past this point
    // `view` cannot be null, because a tweet is worded only when there is one.
    if (!tweet) {
        CallOnce(onClosed);  // Whoever waits for the post must not wait for ever.
        return;
    }

    tweet->arguments = std::move(arguments);
    tweet->onClosed = std::move(onClosed);
    if (view->IsOpen()) {
        // A queued post is not in the recent feed yet. It gets there when it is shown or flushed.
        pendingTweets.push_back(std::move(*tweet));
    } else {
        Show(std::move(*tweet), *view);
    }
}

void TweetFeed::PostFromRandomPerson(FeedCategory category, Callback onClosed, TweetArguments arguments) {
    PostWithAuthor(category, &GameDatabase::Get().feedAuthorTable.GetRandom(), std::move(onClosed),
                   std::move(arguments));
}

void TweetFeed::PostWithAuthor(FeedCategory category, const FeedAuthor* author, Callback onClosed,
                               TweetArguments arguments) {
    PostTweet(category, nullptr, author, nullptr, std::move(onClosed), false, std::move(arguments));
}

void TweetFeed::PostWithMediaSource(FeedCategory category, const MediaSource* mediaSource, Callback onClosed,
                                    TweetArguments arguments) {
    PostTweet(category, nullptr, nullptr, mediaSource, std::move(onClosed), false, std::move(arguments));
}

void TweetFeed::PostRepeated(FeedCategory category, int count, Ref<Person> subject, Callback onClosed, bool best) {
    if (count <= 0) CallOnce(onClosed);
    // For a count of 3, posts 1 and 2 get an empty callback and post 3 carries `onClosed`. Each
    // call picks afresh and sees the wordings that the earlier ones marked as used.
    for (int post = 1; post <= count; ++post) Post(category, subject, post == count ? onClosed : nullptr, best);
}

void TweetFeed::AddToFeedOnly(FeedCategory category, Ref<Person> subject, const Callback& onDone) {
    const PickedTweet pick = TweetDatabase::Get().PickRandomTemplate(category, *this, subject);
    if (const std::optional<PostedTweet> tweet = WordTweet(pick, nullptr, nullptr)) {
        // Posts from a media source are filed as read and so leave the unread counter alone; the
        // others count as unread. `onDone` runs even when no post could be worded.
        AddPendingToFeed(*tweet, EventCondition::IsMediaSourceKind(tweet->senderKind));
    }
    if (onDone) onDone();
}

void TweetFeed::AddToFeedRepeated(FeedCategory category, int count, const Callback& onDone) {
    for (int post = 0; post < count; ++post) AddToFeedOnly(category);
    if (onDone) onDone();
}

void TweetFeed::AddFeedEntry(FeedValueEntry::Kind kind, int value, std::string text, bool read) {
    AddEntry(std::make_shared<FeedValueEntry>(kind, value, read, std::move(text)));
}

void TweetFeed::AddPersonFeedEntry(std::shared_ptr<Person> person, std::string text, bool read) {
    AddEntry(std::make_shared<FeedPersonEntry>(std::move(person), read, std::move(text)));
}

bool TweetFeed::IsShowing() const {
    const TweetView* view = Service<TweetView>::Find();
    return view && view->IsOpen();
}

bool TweetFeed::HasWaitingCallback() const {
    return feedClosed || std::ranges::any_of(pendingTweets, [](const PostedTweet& tweet) { return !!tweet.onClosed; });
}

void TweetFeed::ShowNextPending() {
    if (pendingTweets.empty()) return;
    PostedTweet tweet = std::move(pendingTweets.front());
    // The post leaves the queue before it is shown or its callback runs, so a callback that posts
    // or asks for the next one finds the queue already up to date.
    pendingTweets.pop_front();
    if (TweetView* view = Service<TweetView>::Find()) {
        Show(std::move(tweet), *view);
    } else {
        AddPendingToFeed(tweet, false);
        CallOnce(tweet.onClosed);
    }
}

void TweetFeed::FlushPendingToFeed() {
    // The exchange empties the member before the first entry is added, and the old queue lives
    // until the loop ends.
    for (const PostedTweet& tweet : std::exchange(pendingTweets, {})) AddPendingToFeed(tweet, false);
}

void TweetFeed::RaiseFeedClosed() {
    CallOnce(feedClosed);
}

bool TweetFeed::HasUnreadEntries() const {
    return std::any_of(recentEntries.begin(), recentEntries.end(), [](const auto& entry) { return !entry->isRead; });
}

bool TweetFeed::IsTemplateUsed(FeedCategory category, int position) const {
    const auto used = usedTemplates.find(category);
    return used != usedTemplates.end() && Contains(used->second, position);
}

void TweetFeed::MarkTemplateUsed(FeedCategory category, int position) {
    // Duplicates are not checked for here; `TweetPicker` marks only a position that it has just
    // found unused.
    usedTemplates[category].push_back(position);
}

void TweetFeed::ClearUsedTemplates(FeedCategory category) {
    usedTemplates.erase(category);
}

std::string TweetFeed::PickHandleKey(const Person& person) {
    const auto keyOf = [](int number) { return "Handle." + std::to_string(number); };
    // The player has a single fixed key, `Handle.10000096`, and returns before a range is chosen.
    if (dynamic_cast<const PlayerProfile*>(&person)) return keyOf(kPlayerHandle);

    HandleRange range = kFanHandles;
    if (dynamic_cast<const Driver*>(&person) || dynamic_cast<const YoungDriver*>(&person)) range = kDriverHandles;
    // This test comes last, so the staff range would win over the driver range for someone who
    // matched both. The draw is not remembered: two calls for one person can give different keys.
    if (dynamic_cast<const StaffMember*>(&person)) range = kStaffHandles;
    return keyOf(GameUtility::RandomRangeInclusive(range.first, range.last));
}

std::string TweetFeed::FormatTweetText(const TextTemplate& wording, Person* sender, const FeedAuthor* author) {
    // `GetText` takes no arguments, so the sender and author reach it through these globals. They
    // are cleared afterwards, so that later texts do not name this sender and no pointer to a
    // person outlives the call.
    TextArgs::thirdSubject = sender;
    TextArgs::feedAuthor = author;
    std::string text = wording.GetText();
    TextArgs::thirdSubject = nullptr;
    TextArgs::feedAuthor = nullptr;
    return text;
}

void TweetFeed::Destroy() {
    feedClosed = nullptr;
    pendingTweets.clear();
}

void TweetFeed::Serialise(Archive& archive) {
    // Only these two members are saved; queued posts and callbacks are not.
    archive("usedTemplates", usedTemplates)("recentEntries", recentEntries);
    // Other methods dereference entries unchecked, so a null must not get in. A list over the
    // limit would also stay over it, since `AddEntry` removes at most one entry for the one it
    // adds: 25 would become 24, then 25 again.
    archive.Require(recentEntries.size() <= kMaxRecentEntries && !Contains(recentEntries, nullptr),
                    "the recent feed is damaged");
}

void TweetFeed::Show(PostedTweet tweet, TweetView& view) {
    // Filed first because the next line moves the tweet away, and as read because the player is
    // about to see it.
    AddPendingToFeed(tweet, true);
    view.ShowTweet(std::move(tweet));
}

void TweetFeed::AddPendingToFeed(const PostedTweet& tweet, bool read) {
    using Kind = FeedValueEntry::Kind;
    // Authors, sponsors and media sources are filed by id, a person by shared pointer. The last
    // branch takes a person for granted and `std::get` throws otherwise, so a new type of sender
    // needs a branch of its own.
    if (const auto* author = std::get_if<const FeedAuthor*>(&tweet.sender)) {
        AddFeedEntry(Kind::FeedAuthor, (*author)->id, tweet.text, read);
    } else if (const auto* sponsor = std::get_if<const SponsorDefinition*>(&tweet.sender)) {
        AddFeedEntry(Kind::Sponsor, (*sponsor)->id, tweet.text, read);
    } else if (const auto* source = std::get_if<const MediaSource*>(&tweet.sender)) {
        AddFeedEntry(Kind::MediaSource, (*source)->id, tweet.text, read);
    } else {
        AddPersonFeedEntry(std::get<std::shared_ptr<Person>>(tweet.sender), tweet.text, read);
    }
}

void TweetFeed::AddEntry(std::shared_ptr<FeedEntry> entry) {
    // Trimming first keeps the list within its limit. With 20 entries, the oldest of them unread,
    // adding an unread one lowers the counter by one, raises it again and leaves 20 entries.
    TrimRecentEntries();
    if (!entry->isRead) Game::Current().counters->Increment(GameCounter::UnreadFeedItems);
    recentEntries.push_back(std::move(entry));
}

void TweetFeed::TrimRecentEntries() {
    if (recentEntries.size() < kMaxRecentEntries) return;
    FeedEntry& oldest = *recentEntries.front();
    if (!oldest.isRead) Game::Current().counters->Decrement(GameCounter::UnreadFeedItems);
    // `oldest` refers into the deque, so its read flag and `Release` must come before `pop_front`,
    // which ends the reference.
    oldest.Release();
    recentEntries.pop_front();
}

UNDERCUT_SAVED_TYPE(TweetFeed);

}  // namespace undercut
