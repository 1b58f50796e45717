/*
 * Packs a career's header and game into one byte string and unpacks either of them again. `Encode`
 * compresses both texts and puts six words in front; each decoder reads those words afresh, works
 * out where its block lies and unpacks that block alone. Whatever does not fit ends in a
 * `FormatError`, whose fault `TextKeyOf` turns into the player's message.
 */
#include "model/save/SaveFile.h"

#include <lz4.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <istream>

#include "base/Lists.h"

namespace undercut {

const char* TextKeyOf(SaveFileFault fault) {
    // The order follows the values of `SaveFileFault`, which index this list; a new fault needs
    // its key at the same place.
    constexpr std::array kKeys{"QZR_Frontend_SaveFileFault_Damaged",   "QZR_Frontend_SaveFileFault_Unreadable",
                               "QZR_Frontend_SaveFileFault_NotASave",  "QZR_Frontend_SaveFileFault_OtherVersion",
                               "QZR_Frontend_SaveFileFault_CutShort",  "QZR_Frontend_SaveFileFault_Missing",
                               "QZR_Frontend_SaveFileFault_DiskFull",  "QZR_Frontend_SaveFileFault_Unwritable",
                               "QZR_Frontend_SaveFileFault_BrokenGame"};
    return At(kKeys, fault);
}

SaveFileFault WriteFaultOf(std::error_code code) {
    const bool full = code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
                      code == std::error_code(EDQUOT, std::generic_category());
    return full ? SaveFileFault::DiskFull : SaveFileFault::Unwritable;
}

}  // namespace undercut

namespace undercut::SaveFile {
namespace {

constexpr std::uint32_t kMagic = 0x99131871;
constexpr std::uint32_t kFormatVersion = 1;
// Six words of four bytes: magic, version and four lengths. The header's block starts right after
// them.
constexpr std::streamoff kPreambleBytes = 24;
constexpr std::uint32_t kMaxBlockBytes = 0x10000000;
constexpr std::uint64_t kMaxCompressionRatio = 255;  // LZ4 can do no better.

/// Lengths are read as unsigned, so a negative one is simply over the limit.
struct Block {
    std::streamoff offset;
    std::uint32_t compressedLength;
    std::uint32_t plainLength;
};

struct Blocks {
    Block header;
    Block game;
};

// Lowest byte first, whatever the machine's own order: 0x12345678 is written as 78 56 34 12. Bits
// above the 32nd are dropped.
void AppendWord(std::string& bytes, std::size_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(word >> shift));
}

std::uint32_t ReadWord(std::istream& file) {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= static_cast<std::uint32_t>(file.get()) << shift;
    // One check after the loop is enough, as a stream that has failed stays failed. Past the end,
    // `get` returns -1, so the word must not be used before this.
    if (!file) throw FormatError(SaveFileFault::CutShort, "the file is missing or cut short");
    return word;
}

std::string Compress(std::string_view plain) {
    // The limit also keeps the length within the `int` that LZ4 takes.
    if (plain.size() >= kMaxBlockBytes) throw FormatError(SaveFileFault::Damaged, "the game is too large to save");
    const auto plainLength = static_cast<int>(plain.size());
    // This is LZ4's worst case, room enough even for text that does not shrink; the block is cut
    // to its real length below.
    const int capacity = LZ4_compressBound(plainLength);
    std::string block(static_cast<std::size_t>(capacity), '\0');
    const int length = LZ4_compress_default(plain.data(), block.data(), plainLength, capacity);
    if (length <= 0) throw FormatError(SaveFileFault::Damaged, "the game cannot be compressed");
    block.resize(static_cast<std::size_t>(length));
    return block;
}

Blocks ReadPreamble(std::istream& file) {
    // Starting from the front each time lets the header and the game be decoded from one stream,
    // in either order.
    file.seekg(0);
    if (ReadWord(file) != kMagic) throw FormatError(SaveFileFault::NotASave, "this is not a saved game");
    const std::uint32_t version = ReadWord(file);
    if (version < kFormatVersion) throw FormatError(SaveFileFault::OtherVersion, "the saved game is too old");
    if (version > kFormatVersion)
        throw FormatError(SaveFileFault::OtherVersion, "the saved game is from a newer version");

    // Braces evaluate their items from left to right, so the compressed length is read before the
    // plain one. Arguments in round brackets would have no such order.
    const Block header{kPreambleBytes, ReadWord(file), ReadWord(file)};
    // With a header of 100 compressed bytes, the game starts at 24 + 100 = 124.
    return {header, {header.offset + header.compressedLength, ReadWord(file), ReadWord(file)}};
}

std::string ReadBlock(std::istream& file, const Block& block) {
    // These limits come before any allocation, since the lengths are only what the file claims.
    // Ten compressed bytes, for instance, may promise at most 2550 plain ones; the product is
    // taken in 64 bits and cannot overflow.
    if (block.compressedLength > kMaxBlockBytes || block.plainLength > kMaxBlockBytes ||
        block.plainLength > block.compressedLength * kMaxCompressionRatio) {
        throw FormatError(SaveFileFault::Damaged, "a block has an impossible length");
    }
    const std::streamoff fileLength = file.seekg(0, std::ios::end).tellg();
    if (block.offset + block.compressedLength > fileLength)
        throw FormatError(SaveFileFault::CutShort, "the file is cut short");

    std::string compressed(block.compressedLength, '\0');
    if (!file.seekg(block.offset).read(compressed.data(), block.compressedLength)) {
        throw FormatError(SaveFileFault::Damaged, "the file cannot be read");
    }
    std::string plain(block.plainLength, '\0');
    const auto plainLength = static_cast<int>(plain.size());
    // LZ4 returns the number of bytes it unpacked, or a negative number for bad data. A block that
    // unpacks to less than was promised is refused too.
    if (LZ4_decompress_safe(compressed.data(), plain.data(), static_cast<int>(compressed.size()), plainLength) !=
        plainLength) {
        throw FormatError(SaveFileFault::Damaged, "a block is damaged");
    }
    return plain;
}

}  // namespace

std::string Encode(std::string_view headerJson, std::string_view gameJson) {
    const std::string header = Compress(headerJson);
    const std::string game = Compress(gameJson);

    std::string bytes;
    AppendWord(bytes, kMagic);
    AppendWord(bytes, kFormatVersion);
    // `ReadPreamble` reads the four lengths in this same order.
    for (const std::size_t length : {header.size(), headerJson.size(), game.size(), gameJson.size()}) {
        AppendWord(bytes, length);
    }
    return bytes + header + game;
}

std::string DecodeHeader(std::istream& file) {
    return ReadBlock(file, ReadPreamble(file).header);
}
std::string DecodeGame(std::istream& file) {
    return ReadBlock(file, ReadPreamble(file).game);
}

}  // namespace undercut::SaveFile
