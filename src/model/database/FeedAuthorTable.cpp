/*
 * Keeps the ten journalists' names, handles and ids in a constant array that the table views
 * through a span, and picks one at random or by id.
 */
#include "model/database/FeedAuthorTable.h"

#include "base/Random.h"
#include "model/database/RowSearch.h"

namespace undercut {
namespace {

// clang-format off
constexpr FeedAuthor kFeedAuthors[] = {
    {"Nell Garrity", "@NellInThePits", 1},
    {"Osvaldo Pinto", "@PintoOnPace", 2},
    {"Priya Raman", "@RamanReports", 3},
    {"Hal Brubaker", "@OldHalSays", 4},
    {"Mireille Fontaine", "@ParcFermeMimi", 5},
    {"Tobias Wendt", "@SectorThree", 6},
    {"Yuki Harada", "@HaradaData", 7},
    {"Fergus Doyle", "@GravelTrapDoyle", 8},
    {"Zanele Khumalo", "@ZaneleOnTrack", 9},
    {"Bruno Castellan", "@PaddockBruno", 10},
};
// clang-format on

}  // namespace

FeedAuthorTable::FeedAuthorTable() : rows(kFeedAuthors) {}

const FeedAuthor& FeedAuthorTable::GetRandom() const {
    // The size is passed as the upper bound, so this relies on Range leaving that end out: 0..9
    // for ten rows.
    return rows[Random::Range(0, static_cast<int>(rows.size()))];
}

const FeedAuthor* FeedAuthorTable::FindById(int id) const {
    return FindRow(rows, &FeedAuthor::id, id);
}

}  // namespace undercut
