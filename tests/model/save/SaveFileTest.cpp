/*
 * Pins down the layout that SaveFile::Encode writes and the damage that decoding refuses. One test
 * reads the words of a sound file: a 24-byte preamble, then the header's block and the game's. The
 * others cut the same file short or overwrite one word of its preamble, and expect a FormatError.
 */
#include "model/save/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>

namespace undercut {
namespace {

constexpr std::string_view kHeaderJson = R"({"teamName":"Marlow Racing"})";
constexpr std::string_view kGameJson = R"({"laps":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,3]})";

std::int32_t WordAt(const std::string& bytes, std::size_t offset) {
    std::int32_t word = 0;
    std::memcpy(&word, &bytes[offset], sizeof word);
    return word;
}

std::pair<std::string, std::string> DecodeBoth(const std::string& bytes) {
    std::istringstream file(bytes);
    // Both calls read on from the same stream, so the header must come first. Braces ensure it, as
    // their elements are evaluated from left to right.
    return {SaveFile::DecodeHeader(file), SaveFile::DecodeGame(file)};
}

TEST(SaveFileTest, HoldsThePreambleAndTwoBlocksAndNothingElse) {
    const std::string bytes = SaveFile::Encode(kHeaderJson, kGameJson);

    EXPECT_EQ(bytes.substr(0, 8), std::string("\x71\x18\x13\x99\x01\0\0\0", 8));
    EXPECT_EQ(std::ssize(bytes), 24 + WordAt(bytes, 8) + WordAt(bytes, 16));
    EXPECT_EQ(WordAt(bytes, 12), std::ssize(kHeaderJson));
    EXPECT_EQ(WordAt(bytes, 20), std::ssize(kGameJson));
    EXPECT_EQ(DecodeBoth(bytes).first, kHeaderJson);
    EXPECT_EQ(DecodeBoth(bytes).second, kGameJson);
}

TEST(SaveFileTest, RejectsAFileCutOffAtAnyByte) {
    const std::string bytes = SaveFile::Encode(kHeaderJson, kGameJson);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(DecodeBoth(bytes.substr(0, length)), SaveFile::FormatError) << length;
    }
}

TEST(SaveFileTest, RejectsAWrongMagicVersionOrLength) {
    for (std::size_t offset = 0; offset < 24; offset += 4) {
        // 1 is not in the list: at offset 4 it is the word that Encode writes, so the file would
        // stay sound.
        for (const std::int32_t word : {0, 2, -1, 0x10000000, 0x10000001, INT32_MAX, INT32_MIN}) {
            std::string bytes = SaveFile::Encode(kHeaderJson, kGameJson);
            std::memcpy(&bytes[offset], &word, sizeof word);
            EXPECT_THROW(DecodeBoth(bytes), SaveFile::FormatError) << word << " at " << offset;
        }
    }
}

}  // namespace
}  // namespace undercut
