#pragma once

#include "model/feed/PostedTweet.h"

namespace undercut {

/// The popup that shows posts, found through `Service`.
class TweetView {
public:
    virtual ~TweetView() = default;

    virtual bool IsOpen() const = 0;
    /// Opens the popup, or replaces the post in it.
    virtual void ShowTweet(PostedTweet tweet) = 0;
};

}  // namespace undercut
