#pragma once

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "model/ModelObject.h"

namespace undercut {

class Person;

/// One line of the recent feed.
class FeedEntry : public ModelObject {
public:
    /// Game time since it was posted.
    TimeSpan GetAge() const;
    /// Also takes it off the count of unread posts, the first time.
    void MarkRead();
    /// Lets go of what it holds, as it leaves the feed.
    virtual void Release();

    void Serialise(Archive& archive) override;

    std::string content;
    bool isRead = false;
    DateTime date;

protected:
    FeedEntry() = default;
    /// Dated today.
    FeedEntry(bool read, std::string text);
};

/// An entry whose sender is a row of a table.
class FeedValueEntry : public FeedEntry {
public:
    enum class Kind { FeedAuthor = 1, Sponsor = 2, MediaSource = 3 };

    FeedValueEntry() = default;
    FeedValueEntry(Kind kind, int value, bool read, std::string text);

    void Serialise(Archive& archive) override;

    Kind kind = Kind::FeedAuthor;
    int value = -1;  // The row's id.

private:
    bool NamesARow() const;
};

/// An entry sent by a person. A fan stays out of the person pool for as long as the entry lasts.
class FeedPersonEntry : public FeedEntry {
public:
    FeedPersonEntry() = default;
    FeedPersonEntry(std::shared_ptr<Person> person, bool read, std::string text);

    void Release() override;
    void Serialise(Archive& archive) override;

    std::shared_ptr<Person> person;  // May be null.
};

}  // namespace undercut
