#pragma once

#include <span>
#include <string_view>

namespace undercut {

/// A journalist who posts in the feed.
struct FeedAuthor {
    std::string_view name;
    std::string_view handle;
    int id;  // 1..10.
};

/// The ten journalists of the paddock.
class FeedAuthorTable {
public:
    FeedAuthorTable();

    const FeedAuthor& GetRandom() const;
    const FeedAuthor* FindById(int id) const;

    std::span<const FeedAuthor> rows;
};

}  // namespace undercut
