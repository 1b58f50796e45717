#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "model/database/TextTemplate.h"
#include "model/feed/FeedCategory.h"

namespace undercut {

class Person;
class TweetFeed;

/// A chosen wording and the person who sends it; no wording when none was usable.
struct PickedTweet {
    const TextTemplate* wording = nullptr;
    std::shared_ptr<Person> sender = {};  // Null when a journalist, a sponsor or an organisation sends it.
};

/// Every wording of every feed category, and the choice among them.
///
/// A pick marks its wording as used in the feed, and none is repeated until all that fit have been used.
class TweetDatabase {
public:
    static const TweetDatabase& Get();

    /// Empty for an unknown category.
    std::span<const TextTemplate> GetTemplates(FeedCategory category) const;

    /// The first usable wording from a random start.
    PickedTweet PickRandomTemplate(FeedCategory category, TweetFeed& feed, Person* subject) const;
    /// One of the usable wordings with the most conditions.
    PickedTweet PickBestTemplate(FeedCategory category, TweetFeed& feed, Person* subject) const;

    /// The subject if it fits the wording's kind of sender, else someone of that kind. A fan is borrowed from the pool.
    static std::shared_ptr<Person> ResolveSender(FeedCategory category, const TextTemplate& wording, Person* subject);
    static bool CheckConditions(const TextTemplate& wording, const std::shared_ptr<Person>& sender);

private:
    TweetDatabase();

    std::map<FeedCategory, std::vector<TextTemplate>> templates;
};

}  // namespace undercut
