/*
 * Maps a livery pattern's id to the path of its image, built from the row's folder and file name.
 */
#include "model/database/TexturePathTable.h"

#include <filesystem>

#include "model/database/RowSearch.h"

namespace undercut {
namespace {

constexpr std::string_view kLiveryFolder = "sprites/Liveries";

// clang-format off
constexpr TexturePath kTexturePaths[] = {
    {1, "Solid", kLiveryFolder},
    {2, "Stripe", kLiveryFolder},
    {3, "TwinStripes", kLiveryFolder},
    {4, "Chevron", kLiveryFolder},
    {5, "Halves", kLiveryFolder},
    {6, "Sash", kLiveryFolder},
    {7, "Hoops", kLiveryFolder},
    {8, "Chequers", kLiveryFolder},
    {9, "Arrow", kLiveryFolder},
    {10, "Wave", kLiveryFolder},
    {11, "Pinstripes", kLiveryFolder},
};
// clang-format on

}  // namespace

TexturePathTable::TexturePathTable() : rows(kTexturePaths) {}

// An id with no row, such as 0 or 12, gives an empty optional instead of an empty path.
std::optional<std::string> TexturePathTable::GetPath(int id) const {
    const TexturePath* row = FindRow(rows, &TexturePath::id, id);
    if (!row) return std::nullopt;
    // The generic form has forward slashes on every platform. Id 4 gives
    // "sprites/Liveries/Chevron", without a file extension.
    return (std::filesystem::path(row->folder) / row->fileName).generic_string();
}

}  // namespace undercut
