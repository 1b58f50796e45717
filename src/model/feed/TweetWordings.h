#pragma once

#include <array>
#include <span>
#include <string>

#include "model/database/SubjectKind.h"
#include "model/feed/FeedCategory.h"
#include "model/feed/TweetConditions.h"

namespace undercut {

/// One way of wording a category's post. Its text is in `assets/text/feed.csv`.
struct TweetWording {
    FeedCategory category;
    std::string textKey;
    SubjectKind senderKind;
    std::array<TweetCondition, 5> conditions = {};  // All must hold; the unused ones are `None`.
};

/// Saved games remember used wordings by their position within the category, so add new ones at its end.
std::span<const TweetWording> GetTweetWordings();

}  // namespace undercut
