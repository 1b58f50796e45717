#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

/// The container of a saved game. All numbers are 32-bit and little-endian:
///
///     magic, version, the header's compressed and plain lengths, the game's compressed and plain lengths,
///     the header's LZ4 block, the game's LZ4 block
///
/// The header comes first so that a slot can be listed without touching the much larger game.
namespace undercut {

/// What keeps a file from being used, as the player is told it; the details go to the log.
enum class SaveFileFault {
    Damaged = 0,
    Unreadable = 1,
    NotASave = 2,
    OtherVersion = 3,
    CutShort = 4,
    Missing = 5,
    DiskFull = 6,    ///< A save: the disk, or the player's share of it, has no room.
    Unwritable = 7,  ///< A save: the system does not let the game write there.
    BrokenGame = 8,  ///< A save: the game cannot be written out as it stands.
};
const char* TextKeyOf(SaveFileFault fault);
/// What the player is told of a file that the system did not let the game write: the system's words are in English.
SaveFileFault WriteFaultOf(std::error_code code);

}  // namespace undercut

namespace undercut::SaveFile {

/// Says what is wrong with the bytes.
class FormatError : public std::runtime_error {
public:
    FormatError(SaveFileFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}

    SaveFileFault fault;
};

std::string Encode(std::string_view headerJson, std::string_view gameJson);

// These throw `FormatError`, and check every length against the size of the file before they allocate.
std::string DecodeHeader(std::istream& file);
std::string DecodeGame(std::istream& file);

}  // namespace undercut::SaveFile
