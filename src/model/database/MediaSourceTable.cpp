/*
 * Keeps a fixed list of five named sources with their handles and finds one by id.
 */
#include "model/database/MediaSourceTable.h"

#include "model/database/RowSearch.h"

namespace undercut {
namespace {

// clang-format off
constexpr MediaSource kMediaSources[] = {
    {"Circuit Racing Council", "@CouncilOfficial", 1},
    {"Slipstream TV", "@SlipstreamTV", 2},
    {"The Daily Kerb", "@DailyKerb", 3},
    {"Radio Paddock", "@RadioPaddock", 4},
    {"Team Headquarters", "@TeamHQ", 5},
};
// clang-format on

}  // namespace

MediaSourceTable::MediaSourceTable() : rows(kMediaSources) {}

// Takes an id, not a position: id 1 is the first row, at index 0.
const MediaSource* MediaSourceTable::GetById(int id) const {
    return FindRow(rows, &MediaSource::id, id);
}

}  // namespace undercut
