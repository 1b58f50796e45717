/*
 * Holds the sponsors' terms as constant data that lives for the whole run, so the references,
 * pointers and span given out here stay valid. A Sponsor knows its row by position, and that
 * position is saved, so inserting or reordering rows would give saved sponsors other terms; new
 * rows belong at the end. Position and id are separate: the row at index 6 has id 8, and id 50
 * stands before id 43. A row with upfront 3, per race 0.4 and length 6 guarantees 3 + 6 × 0.4 =
 * 5.4 million at factor 1.
 */
#include "model/people/sponsors/SponsorTable.h"

#include <algorithm>

namespace undercut {
namespace {

// Slots 0 to 2 pay fixed sums; slots 3 to 5 pay for results, with harder targets in the higher slots.
// id, slot, appeal, upfront, per race, result bonus, target, tier factors, length, offer, cool-down, unlock, initial
constexpr std::array<SponsorDefinition, 63> kSponsorRows = {{
    {1, 0, 6, 3, 0.4f, 0, 0, {1, 0.9f, 0.75f}, 6, 1, 90, 66, false, "Energy"},
    {2, 0, 6, 1, 0.5f, 0, 0, {1, 0.9f, 0.75f}, 6, 2, 85, 95, false, "Banking"},
    {3, 0, 5, 1.5f, 0.4f, 0, 0, {1, 1, 0.75f}, 4, 2, 86, 38, false, "Banking"},
    {4, 0, 5, 5.5f, 0, 0, 0, {1, 1, 0.75f}, 7, 2, 83, 60, false, "Aerospace"},
    {5, 0, 4, 0, 0.3f, 0, 0, {1, 1, 1}, 4, 1, 61, 22, false, "Telecoms"},
    {6, 0, 3, 1, 0.18f, 0, 0, {1, 1, 1}, 3, 2, 64, 29, false, "Telecoms"},
    {8, 0, 3, 1.5f, 0, 0, 0, {1, 1, 1}, 4, 2, 36, 16, false, "Tools"},
    {9, 0, 2, 0, 0.35f, 0, 0, {1, 1, 1}, 4, 2, 35, 0, false, "Drinks"},
    {10, 0, 1, 0.45f, 0.2f, 0, 0, {1, 1, 1}, 5, 2, 12, 0, false, "Logistics"},
    {11, 5, 6, 2, 0, 1.1f, 1, {1, 0.9f, 0.8f}, 4, 1, 100, 28, false, "Watches"},
    {12, 5, 6, 0, 0, 1.3f, 1, {1, 0.9f, 0.8f}, 5, 1, 76, 135, false, "Technology"},
    {13, 5, 5, 0.4f, 0, 1.4f, 1, {1, 0.9f, 0.8f}, 5, 2, 90, 58, false, "Banking"},
    {14, 5, 5, 0, 0, 1.4f, 1, {1, 0.9f, 0.8f}, 4, 2, 101, 14, false, "Technology"},
    {15, 5, 4, 1, 0, 1.2f, 1, {1, 0.9f, 0.8f}, 5, 1, 63, 33, false, "Telecoms"},
    {16, 5, 3, 0.2f, 0, 1.1f, 2, {1, 0.9f, 0.8f}, 6, 2, 51, 22, false, "Banking"},
    {17, 5, 2, 0, 0, 1, 2, {1, 1, 0.9f}, 7, 1, 24, 12, false, "Insurance"},
    {18, 5, 2, 1.25f, 0, 0.88f, 2, {1, 1, 0.9f}, 6, 2, 30, 44, false, "Technology"},
    {19, 5, 1, 1, 0, 0.75f, 2, {1, 1, 0.9f}, 3, 1, 13, 44, false, "Snacks"},
    {20, 5, 1, 0.15f, 0, 0.8f, 2, {1, 1, 0.9f}, 4, 1, 8, 18, false, "Clothing"},
    {21, 2, 6, 1, 0.65f, 0, 0, {1, 0.8f, 0.7f}, 6, 2, 127, 114, false, "Airlines"},
    {22, 2, 6, 0, 1, 0, 0, {1, 0.8f, 0.7f}, 6, 2, 134, 12, false, "Jewellery"},
    {23, 2, 5, 0.5f, 0.5f, 0, 0, {1, 0.9f, 0.8f}, 5, 1, 101, 22, false, "Snacks"},
    {24, 2, 5, 0.7f, 0.3f, 0, 0, {1, 0.9f, 0.8f}, 7, 1, 75, 12, false, "Technology"},
    {25, 2, 4, 3, 0, 0, 0, {1, 0.8f, 0.7f}, 6, 2, 67, 4, false, "Electronics"},
    {26, 2, 4, 0.35f, 0.25f, 0, 0, {1, 1, 1}, 8, 1, 54, 49, false, "Electronics"},
    {27, 2, 3, 0, 0.4f, 0, 0, {1, 1, 1}, 7, 2, 27, 21, false, "Hotels"},
    {28, 2, 2, 2, 0, 0, 0, {1, 1, 1}, 4, 2, 39, 34, false, "Hotels"},
    {29, 2, 1, 0, 0.3f, 0, 0, {1, 1, 1}, 5, 1, 9, 1, false, "Coffee"},
    {30, 2, 1, 1.5f, 0, 0, 0, {1, 1, 1}, 4, 1, 12, 12, false, "Tyres"},
    {31, 4, 6, 1.5f, 0, 1, 3, {1, 1, 0.9f}, 5, 1, 128, 5, false, "Shipping"},
    {32, 4, 6, 3, 0, 0.9f, 3, {1, 1, 0.9f}, 7, 1, 128, 72, false, "Electronics"},
    {33, 4, 5, 1, 0, 0.9f, 3, {1, 0.9f, 0.9f}, 6, 2, 82, 42, false, "Technology"},
    {34, 4, 5, 0.5f, 0, 1, 3, {1, 0.95f, 0.95f}, 4, 2, 79, 51, false, "Airlines"},
    {35, 4, 4, 1, 0, 0.8f, 4, {1, 0.95f, 0.95f}, 7, 1, 52, 22, false, "Banking"},
    {36, 4, 4, 0.25f, 0, 0.9f, 4, {1, 1, 1}, 5, 2, 55, 11, false, "Energy"},
    {37, 4, 3, 0.3f, 0, 0.75f, 6, {1, 1, 1}, 3, 2, 70, 22, false, "Software"},
    {38, 4, 3, 0, 0, 0.8f, 5, {1, 1, 1}, 6, 1, 49, 56, false, "Software"},
    {39, 4, 2, 0.4f, 0, 0.65f, 6, {1, 1, 1}, 5, 2, 20, 34, false, "Drinks"},
    {40, 4, 1, 0.2f, 0, 0.55f, 7, {1, 1, 1}, 4, 2, 20, 22, false, "Bakery"},
    {41, 4, 1, 0.3f, 0, 0.6f, 9, {1, 1, 1}, 3, 1, 20, 22, true, "Drinks"},
    {50, 1, 6, 1, 0.55f, 0, 0, {1, 0.9f, 0.8f}, 6, 1, 160, 245, false, "Telecoms"},
    {43, 1, 6, 0.45f, 0.7f, 0, 0, {1, 0.9f, 0.8f}, 4, 1, 160, 245, false, "Software"},
    {44, 1, 5, 0.55f, 0.525f, 0, 0, {1, 1, 1}, 6, 1, 160, 245, false, "Tyres"},
    {45, 1, 5, 3, 0, 0, 0, {1, 1, 1}, 4, 2, 100, 175, false, "Electronics"},
    {46, 1, 4, 0, 0.5f, 0, 0, {1, 1, 1}, 5, 1, 100, 175, false, "Logistics"},
    {47, 1, 4, 0.25f, 0.4f, 0, 0, {1, 1, 1}, 6, 2, 112, 112, false, "Energy"},
    {48, 1, 3, 0.75f, 0.35f, 0, 0, {1, 1, 1}, 4, 2, 112, 112, false, "Pharmacy"},
    {49, 1, 3, 1.25f, 0.15f, 0, 0, {1, 1, 1}, 6, 2, 112, 112, false, "Energy"},
    {42, 1, 2, 0.15f, 0.35f, 0, 0, {1, 1, 1}, 7, 1, 49, 56, false, "Insurance"},
    {51, 1, 1, 2, 0, 0, 0, {1, 1, 1}, 6, 1, 49, 56, false, "Technology"},
    {52, 1, 1, 0, 0.3f, 0, 0, {1, 1, 1}, 3, 1, 34, 2, false, "Banking"},
    {53, 1, 1, 0.75f, 0.2f, 0, 0, {1, 1, 1}, 4, 2, 28, 2, false, "Furniture"},
    {58, 3, 6, 0.25f, 0, 0.7f, 10, {1, 0.9f, 0.8f}, 4, 1, 60, 120, false, "Technology"},
    {62, 3, 5, 1.5f, 0, 0.6f, 11, {1, 0.9f, 0.8f}, 3, 1, 60, 120, false, "Technology"},
    {56, 3, 4, 0, 0, 0.5f, 12, {1, 1, 1}, 3, 2, 58, 70, false, "Telecoms"},
    {57, 3, 3, 0.8f, 0, 0.4f, 13, {1, 1, 1}, 4, 1, 58, 70, false, "Toys"},
    {54, 3, 3, 0.5f, 0, 0.3f, 14, {1, 1, 1}, 6, 2, 25, 0, false, "Clothing"},
    {59, 3, 2, 0, 0, 0.35f, 14, {1, 1, 1}, 6, 1, 39, 30, true, "Energy"},
    {60, 3, 2, 0.9f, 0, 0.25f, 15, {1, 1, 1}, 4, 2, 30, 30, false, "Drinks"},
    {61, 3, 1, 0.7f, 0, 0.2f, 16, {1, 1, 1}, 4, 1, 30, 0, false, "Technology"},
    {55, 3, 1, 0, 0, 0.3f, 18, {1, 1, 1}, 6, 2, 30, 0, false, "Snacks"},
    {51, 3, 1, 0.5f, 0, 0.15f, 19, {1, 1, 1}, 2, 1, 120, 12, false, "Technology"},
    {63, 3, 6, 1, 0, 0.6f, 11, {1, 1, 1}, 4, 1, 200, 70, false, "Technology"},
}};

}  // namespace

// Built from the id and not from the row's position, so the two rows with id 51 share the key
// "Sponsor.Name.51" and therefore one name. The id also goes into the logo name, so changing it
// affects both text and sprite.
std::string SponsorDefinition::GetNameKey() const {
    return "Sponsor.Name." + std::to_string(id);
}

// The prefix is made a std::string first because two C strings can't be joined with +. The
// category column is part of a key and not display text: "Energy" gives "Sponsor.Category.Energy",
// and rewording it in the table would look up another key.
std::string SponsorDefinition::GetCategoryKey() const {
    return std::string("Sponsor.Category.") + category;
}

// A view of the table without a copy. The market creates one sponsor per row of it, and loading
// compares the saved number of sponsors with its size, so adding or removing a row makes older
// saves fail that check.
std::span<const SponsorDefinition> SponsorTable::GetRows() {
    return kSponsorRows;
}

// A negative index turns into a huge unsigned number in the cast, so at() throws std::out_of_range
// for it just as for an index past the end. This is what a default-constructed Sponsor, whose
// index is -1, runs into before it is loaded.
const SponsorDefinition& SponsorTable::GetByIndex(int index) {
    return kSponsorRows.at(static_cast<std::size_t>(index));
}

// Scans from the top and stops at the first match. For id 51 that is the row for slot 1, with 2
// million upfront; the row for slot 3, with 0.5 million and a result bonus, can be reached by
// index but not through here. An id that no row uses, such as 7, gives null, so callers have to
// check.
const SponsorDefinition* SponsorTable::FindById(int id) {
    const auto row = std::ranges::find(kSponsorRows, id, &SponsorDefinition::id);
    return row == kSponsorRows.end() ? nullptr : &*row;
}

}  // namespace undercut
