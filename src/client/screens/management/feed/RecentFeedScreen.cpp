/*
 * Lists the recent posts beside a pane with the selected one. Opening a row, by its toggle or
 * through Select, marks the post as read and then calls back into ShowDetail, which fills the pane
 * and counts what is still unread. The rows have to be collected before one is opened, because
 * that count runs over them.
 */
#include "client/screens/management/feed/RecentFeedScreen.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/screens/management/feed/FeedSenderView.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/ScreenKit.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Game.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

std::string GetPostAgeText(const FeedEntry& entry) {
    // The date only ever moves by whole days.
    return entry.GetAge().Days() < 1 ? Localisation::GetText("Feed.Today")
                                     : GameUtility::FormatTimeSpan(entry.GetAge());
}

}  // namespace

REGISTER_BEHAVIOUR(RecentFeedItemView);
REGISTER_BEHAVIOUR(RecentFeedScreen);

void RecentFeedItemView::Wire(Fields& fields) {
    WIRE(fields, senderView, contentText, ageText, unreadMarker, rowToggle);
    rowToggle->OnChanged(*this, [this](bool isOn) {
        if (isOn) Open();
    });
}

void RecentFeedItemView::Set(FeedEntry& newEntry, std::function<void(const FeedEntry&)> callback) {
    entry = newEntry;
    onOpened = std::move(callback);
    senderView->ShowSenderOf(newEntry);
    contentText->SetText(LinkedTextHandler::WithoutLinks(newEntry.content));
    ageText->SetText(GetPostAgeText(newEntry));
    unreadMarker->SetActive(!newEntry.isRead);
}

bool RecentFeedItemView::IsRead() const {
    // A row whose entry is gone counts as read. Open does nothing for it, so as an unread row it
    // would be found by SelectNextUnread again and again.
    return !entry || entry->isRead;
}

void RecentFeedItemView::Open() {
    if (!entry) return;
    // Set without a notification, as the toggle's handler calls Open and would run it a second
    // time.
    rowToggle->SetIsOnWithoutNotify(true);
    entry->MarkRead();
    unreadMarker->SetActive(false);
    onOpened(*entry);
}

void RecentFeedScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, list, scrollView, detailSender, detailContentText, detailAgeText, unreadText, detailPane,
         detailAnimator);
}

void RecentFeedScreen::Show() {
    ScreenBase::Show();
    const auto& entries = Game::Current().tweetFeed->GetRecentEntries();
    rows.clear();
    list->Fill<RecentFeedItemView>(Count(entries), [&](RecentFeedItemView& row, int index) {
        // Entries are stored oldest first and the rows run the other way: of 5 entries, row 0
        // takes index 4 and row 4 takes index 0.
        row.Set(*At(entries, Count(entries) - 1 - index), [this](const FeedEntry& entry) { ShowDetail(entry); });
        rows.emplace_back(row);
    });
    detailPane->SetActive(!rows.empty());
    if (!rows.empty() && !SelectNextUnread()) Select(*rows.front());
}

bool RecentFeedScreen::SelectNextUnread() {
    // The rows are newest first, so searching from the back gives the oldest unread post.
    const auto oldest = std::find_if(rows.rbegin(), rows.rend(), [](const auto& row) { return !row->IsRead(); });
    if (oldest == rows.rend()) return false;
    Select(**oldest);
    return true;
}

void RecentFeedScreen::Select(RecentFeedItemView& row) {
    row.Open();
    GameUtility::ScrollToChild(row.GetGameObject(), scrollView, GameUtility::ScrollAxisMode::Vertical);
}

void RecentFeedScreen::ShowDetail(const FeedEntry& entry) {
    detailSender->ShowSenderOf(entry);
    detailContentText->SetText(LinkedTextHandler::WithoutDeadLinks(entry.content));
    detailAgeText->SetText(GetPostAgeText(entry));
    detailAnimator->Play("Appear");
    // The post on show is already marked as read, so if 3 were unread before it was opened, itself
    // among them, this gives 2.
    TextArgs::number = static_cast<int>(std::ranges::count_if(rows, [](const auto& row) { return !row->IsRead(); }));
    LocalisedText::SetText(TextArgs::number > 0 ? "Feed.UnreadCount" : "Feed.AllRead", unreadText);
    RefreshTopBar();
}

}  // namespace undercut
