/*
 * Turns the fixed table of 0..255 colour triples into Color values once, when the table is
 * constructed, so that GetColours and GetColour only read a ready list.
 */
#include "model/database/ColourPaletteTable.h"

#include "text/ColourUtility.h"

namespace undercut {
namespace {

// clang-format off
constexpr ColourPaletteEntry kPaletteEntries[] = {
    {244, 244, 244},
    {199, 199, 199},
    {79, 79, 79},
    {43, 43, 43},
    {248, 128, 139},
    {247, 85, 105},
    {206, 95, 129},
    {161, 98, 151},
    {121, 101, 158},
    {92, 71, 130},
    {64, 46, 99},
    {78, 103, 169},
    {44, 119, 182},
    {30, 88, 137},
    {15, 55, 89},
    {35, 156, 83},
    {59, 167, 160},
    {100, 179, 130},
    {69, 137, 95},
    {24, 60, 38},
    {179, 205, 61},
    {208, 225, 31},
    {235, 233, 6},
    {235, 202, 23},
    {233, 144, 55},
    {233, 100, 69},
    {233, 69, 69},
    {184, 45, 45},
    {126, 26, 26},
    {64, 49, 49},
    {49, 64, 60},
    {49, 57, 64},
    {64, 49, 62},
};
// clang-format on

}  // namespace

ColourPaletteTable::ColourPaletteTable() : entries(kPaletteEntries) {
    for (const ColourPaletteEntry& entry : entries) {
        // Pushing in row order keeps a palette index meaning the same in both lists: index 0 is
        // 244, 244, 244 in entries and the Color made from it in colours.
        colours.push_back(GameUtility::RgbColour(entry.red, entry.green, entry.blue));
    }
}

}  // namespace undercut
