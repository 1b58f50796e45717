#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace undercut {

/// Where one livery pattern is kept among the assets.
struct TexturePath {
    int id;  // 1..11.
    std::string_view fileName;
    std::string_view folder;
};

/// The eleven livery patterns.
class TexturePathTable {
public:
    TexturePathTable();

    std::optional<std::string> GetPath(int id) const;

    std::span<const TexturePath> rows;
};

}  // namespace undercut
