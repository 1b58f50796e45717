#include <cstdint>
#include <cstring>
#include <sstream>

#include "base/Archive.h"
#include "model/save/SaveFile.h"
#include "support/model/Career.h"

namespace undercut {

namespace {

/// The first byte of an input says what the rest is.
enum class InputKind : std::uint8_t { File, Json, Edits, Count };

/// Puts another value in place of one number of a real saved game. Random text alone would never get past the first
/// object, so this is what reaches the ids, indexes and lengths.
struct Edit {
    std::uint32_t offset;
    std::int32_t value;
};

const std::string& GetSoundGame() {
    static const std::string saved = [] {
        Career::Start();
        Career::PlayWeekend();
        return Career::Save();
    }();
    return saved;
}

std::string ApplyEdits(std::string_view edits) {
    constexpr std::string_view kDigits = "0123456789";
    std::string json = GetSoundGame();
    for (Edit edit{}; edits.size() >= sizeof edit; edits.remove_prefix(sizeof edit)) {
        std::memcpy(&edit, edits.data(), sizeof edit);
        const size_t first = json.find_first_of(kDigits, edit.offset % json.size());
        if (first == std::string::npos) continue;
        json.replace(first, json.find_first_not_of(kDigits, first) - first, std::to_string(edit.value));
    }
    return json;
}

std::string Decode(InputKind kind, std::string_view bytes) {
    if (kind == InputKind::Edits) return ApplyEdits(bytes);
    if (kind == InputKind::Json) return std::string(bytes);
    std::istringstream file{std::string(bytes)};
    SaveFile::DecodeHeader(file);
    return SaveFile::DecodeGame(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    if (size == 0) return 0;
    const auto kind = static_cast<InputKind>(static_cast<std::uint8_t>(data[0]) % static_cast<int>(InputKind::Count));
    try {
        Career::Load(Decode(kind, {data + 1, size - 1}));
    } catch (const std::exception&) {
        // Refusing a damaged game is right; only a crash or a hang is a finding.
    }
    return 0;
}

}  // namespace undercut
