/*
 * Sorts the wordings into a list per feed category at construction, then picks one of them for a
 * post. `PickRandomTemplate` and `PickBestTemplate` differ only in the search they hand to
 * `TweetPicker::Pick`, which runs it, retries after clearing the used record, and marks the
 * winner. That record lives in the `TweetFeed` passed in, so the database itself stays constant. A
 * wording is known everywhere by its position in its category's list, which must therefore match
 * the positions the feed remembers.
 */
#include "model/feed/TweetDatabase.h"

#include <optional>

#include "base/Lists.h"
#include "base/Random.h"
#include "model/feed/TweetConditions.h"
#include "model/feed/TweetFeed.h"
#include "model/feed/TweetWordings.h"
#include "model/people/Person.h"

namespace undercut {
namespace {

// The position is the number kept in the feed's used record. For a fan's wording the sender stays
// null until `Pick` fills it in.
struct ScoredTweet {
    int index;
    std::shared_ptr<Person> sender;
};

/// One pick in one category.
class TweetPicker {
public:
    TweetPicker(FeedCategory category, std::span<const TextTemplate> wordings, TweetFeed& feed, Person* subject)
        : category(category), wordings(wordings), feed(feed), subject(subject) {}

    /// Searches the unused wordings and, when none of them fits, all of them afresh.
    PickedTweet Pick(std::optional<ScoredTweet> (TweetPicker::*search)() const) {
        if (wordings.empty()) return {};
        std::optional<ScoredTweet> found = (this->*search)();
        if (!found) {
            // Clearing drops the whole category's record, including used wordings that do not fit
            // now. If the second search fails too, the record stays cleared and the result has no
            // wording.
            feed.ClearUsedTemplates(category);
            found = (this->*search)();
        }
        if (!found) return {};

        feed.MarkTemplateUsed(category, found->index);
        const TextTemplate& wording = wordings[found->index];
        if (IsFromAFan(wording)) found->sender = TweetDatabase::ResolveSender(category, wording, subject);
        return {&wording, found->sender};
    }

    std::optional<ScoredTweet> FindFromRandomStart() const {
        const int start = Random::Range(0, Count(wordings));
        for (int step = 0; step < Count(wordings); ++step) {
            // The modulo wraps the walk so that it visits each position once: with five wordings
            // and a start of 3, the order is 3, 4, 0, 1, 2.
            if (auto candidate = Consider((start + step) % Count(wordings))) return candidate;
        }
        return std::nullopt;
    }

    std::optional<ScoredTweet> FindMostSpecific() const {
        std::vector<ScoredTweet> candidates;
        int bestScore = 0;
        for (int index = 0; index < Count(wordings); ++index) {
            const int score = wordings[index].GetConditionCount();
            // A wording with fewer conditions than the best so far is skipped without checking it.
            // `bestScore` rises only after a candidate has passed, so an unusable wording with
            // many conditions cannot shut out simpler ones.
            const std::optional<ScoredTweet> candidate = score >= bestScore ? Consider(index) : std::nullopt;
            if (!candidate) continue;
            // `std::exchange` returns the old best while storing the new one, so a higher score
            // empties the list and an equal one joins it. With usable wordings of 1, 3, 2 and 3
            // conditions, the list goes from {0} to {1}, skips 2, and ends as {1, 3}.
            if (score > std::exchange(bestScore, score)) candidates.clear();
            candidates.push_back(*candidate);
        }
        if (candidates.empty()) return std::nullopt;
        return candidates[Random::Range(0, Count(candidates))];
    }

private:
    static bool IsFromAFan(const TextTemplate& wording) { return wording.senderKind == SubjectKind::Fan; }

    /// No condition can tell one fan from another, so a fan is only borrowed for the wording that wins.
    std::optional<ScoredTweet> Consider(int index) const {
        if (feed.IsTemplateUsed(category, index)) return std::nullopt;
        const TextTemplate& wording = wordings[index];
        const auto sender = IsFromAFan(wording) ? nullptr : TweetDatabase::ResolveSender(category, wording, subject);
        if (!TweetDatabase::CheckConditions(wording, sender)) return std::nullopt;
        return ScoredTweet{index, sender};
    }

    FeedCategory category;
    std::span<const TextTemplate> wordings;
    TweetFeed& feed;
    Person* subject;
};

}  // namespace

TweetDatabase::TweetDatabase() {
    for (const TweetWording& row : GetTweetWordings()) {
        TextTemplate wording{std::string(row.textKey), row.senderKind};
        for (const TweetCondition condition : row.conditions) {
            // Conditions are kept as row numbers, which `CheckConditions` looks up again in
            // `GetTweetConditions()`. Leaving out the `None` fillers keeps them from being looked
            // up as real conditions.
            if (condition != TweetCondition::None) wording.conditions.push_back(GetConditionRow(condition));
        }
        templates[row.category].push_back(std::move(wording));
    }
}

const TweetDatabase& TweetDatabase::Get() {
    // Built on the first call and not changed afterwards, so the wording pointers in a
    // `PickedTweet` and the spans from `GetTemplates` stay valid while the program runs.
    static const TweetDatabase database;
    return database;
}

std::span<const TextTemplate> TweetDatabase::GetTemplates(FeedCategory category) const {
    const auto found = templates.find(category);
    return found == templates.end() ? std::span<const TextTemplate>() : found->second;
}

PickedTweet TweetDatabase::PickRandomTemplate(FeedCategory category, TweetFeed& feed, Person* subject) const {
    return TweetPicker(category, GetTemplates(category), feed, subject).Pick(&TweetPicker::FindFromRandomStart);
}

PickedTweet TweetDatabase::PickBestTemplate(FeedCategory category, TweetFeed& feed, Person* subject) const {
    return TweetPicker(category, GetTemplates(category), feed, subject).Pick(&TweetPicker::FindMostSpecific);
}

std::shared_ptr<Person> TweetDatabase::ResolveSender(FeedCategory category, const TextTemplate& wording,
                                                     Person* subject) {
    // The subject may be null, as in posts made for a given author, so it is dereferenced only
    // once it has matched.
    if (EventCondition::SubjectMatches(subject, wording.senderKind)) return Share(*subject);
    return EventCondition::ResolveSubject(wording.senderKind, category, false);
}

bool TweetDatabase::CheckConditions(const TextTemplate& wording, const std::shared_ptr<Person>& sender) {
    std::vector<EventCondition> conditions;
    for (const int row : wording.conditions) conditions.push_back(At(GetTweetConditions(), row));
    return EventCondition::CheckAll(sender, conditions);
}

}  // namespace undercut
