#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

/// The container of a saved game. All numbers are 32-bit and little-endian:
///
///     magic, version, the header's compressed and plain lengths, the game's compressed and plain lengths,
///     the header's LZ4 block, the game's LZ4 block
///
/// The header comes first so that a slot can be listed without touching the much larger game.
namespace undercut::SaveFile {

/// Says what is wrong with the bytes.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Encode(std::string_view headerJson, std::string_view gameJson);

// These throw `FormatError`, and check every length against the size of the file before they allocate.
std::string DecodeHeader(std::istream& file);
std::string DecodeGame(std::istream& file);

}  // namespace undercut::SaveFile
