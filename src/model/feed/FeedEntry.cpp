/*
 * Keeps the posts of the recent feed, each with its text, read flag and game date, and either a
 * table row or a person as sender. The derived entries save and release the shared part first and
 * then their own. Dates and the unread count come from the current game, which must exist before
 * an entry is built with text.
 */
#include "model/feed/FeedEntry.h"

#include "base/Archive.h"
#include "model/database/GameDatabase.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameCounters.h"
#include "model/people/Person.h"
#include "model/people/PersonPool.h"
#include "model/people/sponsors/SponsorTable.h"

namespace undercut {

FeedEntry::FeedEntry(bool read, std::string text)
    : content(std::move(text)), isRead(read), date(Game::Current().clock->GetDate()) {}

TimeSpan FeedEntry::GetAge() const {
    return Game::Current().clock->GetDate() - date;
}

void FeedEntry::MarkRead() {
    // The exchange sets the flag and gives back its old value, so a second call, or an entry built
    // as read, leaves the counter alone.
    if (!std::exchange(isRead, true)) Game::Current().counters->Decrement(GameCounter::UnreadFeedItems);
}

void FeedEntry::Release() {
    content.clear();
}

void FeedEntry::Serialise(Archive& archive) {
    archive("content", content)("isRead", isRead)("date", date);
}

FeedValueEntry::FeedValueEntry(Kind kind, int value, bool read, std::string text)
    : FeedEntry(read, std::move(text)), kind(kind), value(value) {}

void FeedValueEntry::Serialise(Archive& archive) {
    FeedEntry::Serialise(archive);
    archive("kind", kind)("value", value);
    // This needs both fields, so it comes after they are read. The default value of -1 has to be
    // replaced by a real row's id before the entry is saved.
    archive.Require(NamesARow(), "a feed entry has an unknown sender");
}

bool FeedValueEntry::NamesARow() const {
    switch (kind) {
        case Kind::FeedAuthor: return GameDatabase::Get().feedAuthorTable.FindById(value) != nullptr;
        case Kind::Sponsor: return SponsorTable::FindById(value) != nullptr;
        case Kind::MediaSource: return GameDatabase::Get().mediaSourceTable.GetById(value) != nullptr;
    }
    // A number read from a save may match none of the enumerators; it ends up here and is refused.
    return false;
}

FeedPersonEntry::FeedPersonEntry(std::shared_ptr<Person> person, bool read, std::string text)
    : FeedEntry(read, std::move(text)), person(std::move(person)) {}

void FeedPersonEntry::Release() {
    FeedEntry::Release();
    // The entry's own pointer is emptied as the person is handed over, so the entry no longer
    // shares a person who is back in the pool.
    Game::Current().personPool->Return(std::exchange(person, nullptr));
}

void FeedPersonEntry::Serialise(Archive& archive) {
    FeedEntry::Serialise(archive);
    archive("person", person);
}

UNDERCUT_SAVED_TYPE(FeedValueEntry);
UNDERCUT_SAVED_TYPE(FeedPersonEntry);

}  // namespace undercut
