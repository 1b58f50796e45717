#pragma once

#include <span>
#include <string_view>

namespace undercut {

/// An organisation that posts in the feed and sends random events.
struct MediaSource {
    std::string_view name;
    std::string_view secondText;  // Its handle.
    int id;                       // 1..5; also chooses its icon.
};

/// The governing body, a broadcaster, a newspaper, a radio station and the player's own headquarters, in id order.
class MediaSourceTable {
public:
    MediaSourceTable();

    const MediaSource* GetById(int id) const;

    std::span<const MediaSource> rows;
};

}  // namespace undercut
