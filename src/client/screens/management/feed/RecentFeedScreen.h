#pragma once

#include <functional>
#include <vector>

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

class FeedEntry;
class FeedSenderView;
class UiItemList;

/// One post in the list of the recent feed.
class RecentFeedItemView : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Set(FeedEntry& newEntry, std::function<void(const FeedEntry&)> callback);
    bool IsRead() const;
    /// Selects the row, marks its post as read and has the screen show it.
    void Open();

private:
    Ref<FeedSenderView> senderView;
    Ref<Label> contentText, ageText;
    Ref<GameObject> unreadMarker;
    Ref<Toggle> rowToggle;
    Ref<FeedEntry> entry;
    std::function<void(const FeedEntry&)> onOpened;
};

/// The latest posts, newest first, beside the selected one. Continue steps through the unread ones, oldest first.
class RecentFeedScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override { return SelectNextUnread(); }

private:
    bool SelectNextUnread();
    void Select(RecentFeedItemView& row);
    void ShowDetail(const FeedEntry& entry);

    Ref<UiItemList> list;
    Ref<ScrollView> scrollView;
    Ref<FeedSenderView> detailSender;
    Ref<Label> detailContentText, detailAgeText, unreadText;
    Ref<GameObject> detailPane;
    Ref<Animator> detailAnimator;
    std::vector<Ref<RecentFeedItemView>> rows;  // Those in use, newest first.
};

}  // namespace undercut
