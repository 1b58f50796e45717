#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "model/database/SubjectKind.h"

namespace undercut {

class Person;
struct FeedAuthor;
struct MediaSource;
struct SponsorDefinition;
struct TraitDefinition;

/// The trait box under a post; without a trait there is none.
struct TweetArguments {
    enum class Caption { None = -1, Gained = 0, Held = 1, Lost = 2 };

    const TraitDefinition* trait = nullptr;
    std::shared_ptr<Person> person = {};
    Caption captionMode = Caption::None;
};

/// Who a post is from. It is never null.
using TweetSender =
    std::variant<std::shared_ptr<Person>, const FeedAuthor*, const SponsorDefinition*, const MediaSource*>;

/// A post that has been worded and is ready to be shown.
struct PostedTweet {
    SubjectKind senderKind;  // Chooses the label and its colour.
    TweetSender sender;
    std::string text;
    TweetArguments arguments;
    std::function<void()> onClosed;  // To be run when the player dismisses it.
};

}  // namespace undercut
