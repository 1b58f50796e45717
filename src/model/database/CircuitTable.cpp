/*
 * Holds the circuits as constant rows, one for each layout of a venue, together with the text key
 * of each venue. The constructor hands the rows to the table, and FindById searches them by id.
 * TextKeyOf works without a table: it uses the number of a venue as an index into the keys. The
 * two sets of data meet in the Venue value that ends every circuit row, which lets a caller go
 * from a circuit id to its row and from there to the text key of the place.
 */
#include "model/database/CircuitTable.h"

#include "model/database/RowSearch.h"

namespace undercut {
namespace {

using enum CountryCode;

// Indexed by the numeric value of Venue, so the order here must match that enum: the venue with
// value 2 gets the KestrelBay key. Swapping two entries would still compile, but both venues would
// then show the other's text. The array has kVenueCount slots; an extra key is a compile error,
// while a missing one leaves an empty key at the end without any message. A new venue therefore
// needs its enum value, the count and its key changed together.
constexpr std::array<std::string_view, kVenueCount> kVenueKeys = {
    "QZR_Shared_Venue_Valdrenne",   "QZR_Shared_Venue_Yunhai",      "QZR_Shared_Venue_KestrelBay",
    "QZR_Shared_Venue_Aldermoor",   "QZR_Shared_Venue_CostaBruma",  "QZR_Shared_Venue_Castelvento",
    "QZR_Shared_Venue_Kaapvlei",    "QZR_Shared_Venue_Falkenried",  "QZR_Shared_Venue_RedMesa",
    "QZR_Shared_Venue_AlSarab",     "QZR_Shared_Venue_PortoArara",  "QZR_Shared_Venue_Zimnegorsk",
    "QZR_Shared_Venue_LanternQuay", "QZR_Shared_Venue_WattleCreek", "QZR_Shared_Venue_Kirisawa",
    "QZR_Shared_Venue_MarsaNoor",
};

// clang-format off
constexpr CircuitDefinition kCircuits[] = {
    {"Valdrenne", 0, Belgium, "Valdrenne", "Valdrenne", 0, 3.61f, 2, 2, 15, 87, {3, 1, 1, 3, 1, 2}, {1, 2, 3}, 1, 3, 0.8f, 0.5f, true, Venue::Valdrenne},
    {"Yunhai", 1, China, "Yunhai", "Yunhai", 0, 2.73f, 2, 2, 13, 62, {3, 2, 3, 3, 1, 1}, {1, 2, 3}, 2, 1, 0.75f, 0.35f, true, Venue::Yunhai},
    {"Yunhai", 2, China, "Yunhai", "Yunhai", 1, 2.33f, 2, 2, 11, 65, {3, 3, 3, 2, 1, 1}, {2, 3, 4}, 2, 1, 0.75f, 0.35f, true, Venue::Yunhai},
    {"Yunhai", 3, China, "Yunhai", "Yunhai", 2, 2.73f, 3, 1, 15, 57, {3, 2, 1, 3, 1, 0}, {0, 0, 0}, 2, 1, 0.75f, 0.35f, true, Venue::Yunhai},
    {"Yunhai", 4, China, "Yunhai", "Yunhai", 3, 2.53f, 2, 1, 12, 61, {3, 3, 2, 3, 1, 0}, {0, 0, 0}, 2, 1, 0.75f, 0.35f, true, Venue::Yunhai},
    {"Yunhai", 5, China, "Yunhai", "Yunhai", 4, 2.06f, 1, 2, 11, 63, {3, 3, 1, 2, 1, 3}, {2, 3, 4}, 2, 1, 0.75f, 0.35f, true, Venue::Yunhai},
    {"KestrelBay", 6, Canada, "KestrelBay", "KestrelBay", 0, 3.39f, 2, 2, 14, 67, {2, 1, 1, 1, 3, 3}, {0, 1, 2}, 3, 3, 0.85f, 0.25f, true, Venue::KestrelBay},
    {"KestrelBay", 7, Canada, "KestrelBay", "KestrelBay", 1, 2.75f, 1, 2, 12, 73, {2, 2, 1, 1, 3, 0}, {0, 0, 0}, 3, 2, 0.85f, 0.25f, true, Venue::KestrelBay},
    {"KestrelBay", 8, Canada, "KestrelBay", "KestrelBay", 2, 2.75f, 2, 2, 9, 64, {2, 3, 1, 3, 3, 2}, {0, 1, 2}, 3, 2, 0.85f, 0.25f, true, Venue::KestrelBay},
    {"KestrelBay", 47, Canada, "KestrelBay", "KestrelBay", 3, 2.75f, 1, 1, 7, 52, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 3, 2, 0.85f, 0.25f, true, Venue::KestrelBay},
    {"Aldermoor", 9, UnitedKingdom, "Aldermoor", "Aldermoor", 0, 3.47f, 1, 2, 16, 67, {3, 1, 1, 1, 3, 3}, {1, 2, 3}, 4, 1, 0.75f, 0.7f, true, Venue::Aldermoor},
    {"Aldermoor", 10, UnitedKingdom, "Aldermoor", "Aldermoor", 1, 3.33f, 3, 2, 9, 79, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 4, 0, 0.75f, 0.7f, true, Venue::Aldermoor},
    {"CostaBruma", 11, Portugal, "CostaBrumaCliffs", "CostaBruma", 0, 3.08f, 3, 2, 12, 53, {1, 3, 1, 3, 2, 0}, {0, 0, 0}, 3, 2, 0.8f, 0.5f, true, Venue::CostaBruma},
    {"CostaBruma", 12, Portugal, "CostaBrumaCliffs", "CostaBruma", 1, 2.4f, 2, 0, 9, 48, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 3, 2, 0.8f, 0.5f, true, Venue::CostaBruma},
    {"CostaBruma", 13, Portugal, "CostaBrumaCliffs", "CostaBruma", 2, 3.08f, 3, 0, 13, 49, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 3, 2, 0.8f, 0.5f, true, Venue::CostaBruma},
    {"CostaBruma", 14, Portugal, "CostaBrumaCliffs", "CostaBruma", 3, 3.09f, 3, 1, 11, 57, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 3, 3, 0.8f, 0.5f, true, Venue::CostaBruma},
    {"Castelvento", 15, Italy, "Castelvento", "Castelvento", 0, 3.72f, 0, 2, 8, 81, {3, 1, 3, 1, 1, 0}, {0, 0, 0}, 1, 2, 0.65f, 0.65f, true, Venue::Castelvento},
    {"Castelvento", 16, Italy, "Castelvento", "Castelvento", 1, 3.73f, 0, 2, 9, 79, {3, 1, 3, 2, 1, 0}, {0, 0, 0}, 1, 0, 0.65f, 0.65f, true, Venue::Castelvento},
    {"Castelvento", 17, Italy, "Castelvento", "Castelvento", 2, 2.4f, 0, 2, 6, 85, {3, 1, 3, 3, 1, 2}, {2, 3, 4}, 1, 4, 0.65f, 0.65f, true, Venue::Castelvento},
    {"Kaapvlei", 18, SouthAfrica, "Kaapvlei", "Kaapvlei", 0, 2.3f, 4, 1, 17, 42, {1, 3, 3, 3, 1, 1}, {0, 1, 2}, 2, 1, 0.9f, 0.15f, true, Venue::Kaapvlei},
    {"Falkenried", 19, Germany, "Falkenried", "Falkenried", 0, 3.08f, 2, 2, 15, 64, {1, 3, 3, 2, 3, 0}, {0, 0, 0}, 0, 1, 0.7f, 0.5f, true, Venue::Falkenried},
    {"Falkenried", 20, Germany, "Falkenried", "Falkenried", 1, 2.72f, 2, 1, 12, 58, {2, 3, 2, 3, 3, 0}, {0, 0, 0}, 0, 0, 0.75f, 0.4f, true, Venue::Falkenried},
    {"Falkenried", 21, Germany, "Falkenried", "Falkenried", 2, 3.1f, 4, 2, 17, 63, {2, 2, 3, 3, 3, 0}, {0, 0, 0}, 0, 3, 0.7f, 0.5f, true, Venue::Falkenried},
    {"Falkenried", 22, Germany, "Falkenried", "Falkenried", 3, 3.09f, 4, 1, 17, 57, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 0, 4, 0.7f, 0.5f, true, Venue::Falkenried},
    {"RedMesa", 23, UnitedStates, "RedMesa", "RedMesa", 0, 1.98f, 0, 2, 4, 98, {3, 2, 1, 1, 1, 0}, {0, 0, 0}, 1, 2, 1.0f, 0.0f, true, Venue::RedMesa},
    {"RedMesa", 24, UnitedStates, "RedMesa", "RedMesa", 1, 3.5f, 3, 2, 14, 76, {0, 0, 0, 0, 1, 0}, {0, 0, 0}, 4, 1, 0.9f, 0.45f, true, Venue::RedMesa},
    {"RedMesa", 25, UnitedStates, "RedMesa", "RedMesa", 2, 2.7f, 1, 2, 9, 88, {3, 1, 2, 2, 3, 0}, {0, 0, 0}, 4, 1, 0.9f, 0.45f, true, Venue::RedMesa},
    {"RedMesa", 26, UnitedStates, "RedMesa", "RedMesa", 3, 2.74f, 2, 2, 11, 82, {0, 0, 0, 0, 1, 0}, {0, 0, 0}, 4, 0, 0.9f, 0.45f, true, Venue::RedMesa},
    {"RedMesa", 27, UnitedStates, "RedMesa", "RedMesa", 4, 2.64f, 1, 2, 10, 79, {0, 0, 0, 0, 1, 0}, {0, 0, 0}, 4, 3, 0.9f, 0.45f, true, Venue::RedMesa},
    {"AlSarab", 28, Qatar, "AlSarab", "AlSarabNight", 0, 3.52f, 4, 0, 22, 37, {1, 3, 2, 3, 1, 0}, {0, 0, 0}, 2, 3, 0.95f, 0.1f, false, Venue::AlSarab},
    {"AlSarab", 29, Qatar, "AlSarab", "AlSarabNight", 1, 2.69f, 3, 0, 19, 43, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 2, 1, 0.95f, 0.1f, false, Venue::AlSarab},
    {"AlSarab", 30, Qatar, "AlSarab", "AlSarabNight", 2, 2.85f, 3, 0, 21, 39, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 2, 1, 0.95f, 0.1f, false, Venue::AlSarab},
    {"PortoArara", 31, Brazil, "PortoArara", "PortoAraraLagoon", 0, 3.5f, 1, 1, 16, 54, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 2, 3, 0.8f, 0.5f, true, Venue::PortoArara},
    {"PortoArara", 32, Brazil, "PortoArara", "PortoAraraLagoon", 1, 3.97f, 0, 2, 14, 59, {3, 1, 1, 2, 2, 0}, {0, 0, 0}, 2, 4, 0.8f, 0.5f, true, Venue::PortoArara},
    {"PortoArara", 33, Brazil, "PortoArara", "PortoAraraLagoon", 2, 3.91f, 0, 1, 14, 56, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 2, 1, 0.8f, 0.5f, true, Venue::PortoArara},
    {"Zimnegorsk", 34, Russia, "Zimnegorsk", "ZimnegorskForest", 0, 2.96f, 2, 1, 8, 51, {1, 3, 1, 2, 2, 0}, {0, 0, 0}, 4, 0, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"Zimnegorsk", 35, Russia, "Zimnegorsk", "ZimnegorskForest", 1, 2.41f, 1, 2, 9, 62, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 4, 4, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"Zimnegorsk", 36, Russia, "Zimnegorsk", "ZimnegorskForest", 2, 2.08f, 1, 1, 10, 50, {2, 2, 1, 3, 3, 0}, {0, 0, 0}, 4, 2, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"Zimnegorsk", 37, Russia, "Zimnegorsk", "ZimnegorskForest", 3, 2.98f, 3, 1, 11, 48, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 4, 1, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"Zimnegorsk", 48, Russia, "Zimnegorsk", "ZimnegorskForest", 4, 2.5f, 3, 1, 10, 53, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 4, 1, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"Zimnegorsk", 49, Russia, "Zimnegorsk", "ZimnegorskForest", 5, 2.6f, 1, 1, 9, 56, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 4, 1, 0.9f, 0.25f, true, Venue::Zimnegorsk},
    {"LanternQuay", 38, Singapore, "LanternQuay", "LanternQuay", 0, 2.63f, 4, 1, 17, 49, {0, 0, 0, 0, 1, 0}, {0, 0, 0}, 3, 4, 0.95f, 0.05f, true, Venue::LanternQuay},
    {"WattleCreek", 39, Australia, "WattleCreek", "WattleCreek", 0, 3.62f, 3, 2, 16, 74, {0, 0, 0, 0, 1, 0}, {0, 0, 0}, 3, 2, 0.9f, 0.25f, true, Venue::WattleCreek},
    {"Kirisawa", 40, Japan, "Kirisawa", "Kirisawa", 0, 3.14f, 3, 1, 15, 66, {1, 1, 3, 1, 3, 0}, {0, 0, 0}, 2, 1, 0.65f, 0.7f, true, Venue::Kirisawa},
    {"Kirisawa", 41, Japan, "Kirisawa", "Kirisawa", 1, 2.65f, 3, 0, 16, 53, {2, 1, 3, 3, 3, 0}, {0, 0, 0}, 2, 0, 0.65f, 0.7f, true, Venue::Kirisawa},
    {"Kirisawa", 42, Japan, "Kirisawa", "Kirisawa", 2, 3.11f, 2, 2, 11, 71, {3, 3, 2, 1, 2, 0}, {0, 0, 0}, 2, 3, 0.65f, 0.7f, true, Venue::Kirisawa},
    {"MarsaNoor", 43, UnitedArabEmirates, "MarsaNoor", "MarsaNoor", 0, 4.08f, 3, 2, 16, 73, {0, 0, 0, 0, 2, 0}, {0, 0, 0}, 0, 1, 0.8f, 0.5f, false, Venue::MarsaNoor},
    {"MarsaNoor", 44, UnitedArabEmirates, "MarsaNoor", "MarsaNoor", 1, 3.18f, 3, 2, 14, 79, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 0, 1, 0.8f, 0.5f, false, Venue::MarsaNoor},
    {"MarsaNoor", 45, UnitedArabEmirates, "MarsaNoor", "MarsaNoor", 2, 2.82f, 2, 2, 9, 83, {3, 2, 3, 1, 2, 0}, {0, 0, 0}, 0, 2, 0.8f, 0.5f, false, Venue::MarsaNoor},
    {"MarsaNoor", 46, UnitedArabEmirates, "MarsaNoor", "MarsaNoor", 3, 3.94f, 4, 1, 17, 56, {0, 0, 0, 0, 3, 0}, {0, 0, 0}, 0, 1, 0.8f, 0.5f, false, Venue::MarsaNoor},
};
// clang-format on

}  // namespace

// The row array has no stated size, so a new circuit needs only a new row and no count to update.
// Rows of one venue stand together and share their first name, which means the name alone can't
// pick out a layout: five rows are called Yunhai. Their sixth field numbers the layouts from 0
// within the venue, so Yunhai runs from 0 to 4 under ids 1 to 5. Keep that numbering without gaps
// or repeats when adding a layout, and give the row an id no other row uses.
CircuitTable::CircuitTable() : rows(kCircuits) {}

// Searches by the id field because an id is not a row's index. Layouts with ids 47, 48 and 49
// stand beside the others of their venue, which shifts the rows after them: id 8 is at index 8, id
// 47 at index 9 and id 9 at index 10, while id 46 comes last, at index 49. Using the id as an
// index would return the wrong circuit from id 9 onwards. The ids 0 to 49 each occur once, so a
// match is unambiguous, and rows can be moved without changing what an id refers to.
const CircuitDefinition* CircuitTable::FindById(int id) const {
    return FindRow(rows, &CircuitDefinition::id, id);
}

// Uses at() rather than plain indexing, so a value outside the enum throws std::out_of_range
// instead of reading past the keys; a negative value becomes a very large index in the cast and
// throws as well. The returned view points at a string literal, which lives as long as the
// program, so callers may keep it without copying. It is a key for looking up text, not the text
// to display.
std::string_view TextKeyOf(Venue venue) {
    return kVenueKeys.at(static_cast<size_t>(venue));
}

}  // namespace undercut
