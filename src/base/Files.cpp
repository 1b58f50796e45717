/*
 * Reads and replaces whole files and finds the folder for a user's data. Reading reports failure
 * by an empty optional, and `ReadOrThrow` adds the reason from `errno`. Writing goes to a
 * temporary file first, which takes the real name only once its bytes are flushed.
 */
#include "base/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace undercut::Files {
namespace {

// `unique_ptr` skips its deleter for null, so a failed `fopen` is never closed.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

bool WriteThrough(const std::filesystem::path& file, std::string_view bytes) {
    const OpenFile out(std::fopen(file.c_str(), "wb"));
    // `fflush` hands the buffer to the system and `fsync` sends it to the disk, so the order
    // matters. Both must succeed before the rename.
    return out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
           std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    if (!in) return {};
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), in.get())) bytes.append(block.data(), count);
    // `fread` returns 0 at the end and on an error alike; this keeps a partial read from passing
    // for a whole file.
    if (std::ferror(in.get())) return {};
    return bytes;
}

std::string ReadOrThrow(const std::filesystem::path& file) {
    // Cleared so that an older error is not reported as the reason; `EIO` stands in when none was
    // set.
    errno = 0;
    std::optional<std::string> bytes = Read(file);
    if (bytes) return std::move(*bytes);
    throw std::system_error(errno ? errno : EIO, std::generic_category(), file.string());
}

void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no parent, and there is no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (WriteThrough(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
    // Saved before `unlink`, which may change `errno`.
    const int reason = errno;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), file.string());
}

std::optional<std::filesystem::path> UserDataFolder(std::string_view name) {
    // A variable that is set but empty counts as missing.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / name;
    return std::nullopt;
}

}  // namespace undercut::Files
