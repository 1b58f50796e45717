#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Archive.h"
#include "model/save/SaveFile.h"
#include "support/model/Career.h"

namespace undercut {

namespace {

/// The first byte of an input says what the rest is.
enum class InputKind : std::uint8_t { File, Json, Edits, Members, Count };

/// What a structural mutation does to one member of one saved object.
enum class Mutation : std::uint8_t { Remove, ChangeType, OutOfRange, Null, ShortenList, Count };

/// Four bytes: which object, which of its members, and what to do to it.
struct MemberEdit {
    std::uint8_t object[2];
    std::uint8_t member;
    std::uint8_t mutation;
};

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

/// Values that a number may not take, and values of the wrong kind.
const nlohmann::json& GetReplacement(std::uint8_t choice, bool outOfRange) {
    static const std::array<nlohmann::json, 6> outside = {std::numeric_limits<std::int64_t>::max(),
                                                          std::numeric_limits<std::int32_t>::min(),
                                                          2147483648.0,
                                                          -1e38,
                                                          -1,
                                                          1e308};
    static const std::array<nlohmann::json, 5> otherKinds = {"x", nlohmann::json::array(), nlohmann::json::object(),
                                                             true, 0};
    return outOfRange ? outside[choice % outside.size()] : otherKinds[choice % otherKinds.size()];
}

/// Mutates the members of the sound game's objects, which is what reaches the rules between the parts: a missing
/// member keeps its default, a null link, a list one short of its owner's.
std::string ApplyMemberEdits(std::string_view edits) {
    static const nlohmann::json sound = nlohmann::json::parse(GetSoundGame());
    nlohmann::json json = sound;
    nlohmann::json& objects = json["objects"];
    for (MemberEdit edit{}; edits.size() >= sizeof edit; edits.remove_prefix(sizeof edit)) {
        std::memcpy(&edit, edits.data(), sizeof edit);
        nlohmann::json& members = objects[(edit.object[0] | edit.object[1] << 8) % objects.size()][1];
        if (!members.is_object() || members.empty()) continue;
        const auto member = std::next(members.begin(), edit.member % members.size());
        switch (static_cast<Mutation>(edit.mutation % static_cast<int>(Mutation::Count))) {
            case Mutation::Remove: members.erase(member); break;
            case Mutation::ChangeType:
            case Mutation::OutOfRange:
                *member = GetReplacement(
                    edit.mutation / static_cast<int>(Mutation::Count),
                    edit.mutation % static_cast<int>(Mutation::Count) == static_cast<int>(Mutation::OutOfRange));
                break;
            case Mutation::Null: *member = nullptr; break;
            case Mutation::ShortenList:
                if (member->is_array() && !member->empty()) member->erase(member->size() - 1);
                break;
            case Mutation::Count: break;
        }
    }
    return json.dump();
}

std::string Decode(InputKind kind, std::string_view bytes) {
    if (kind == InputKind::Edits) return ApplyEdits(bytes);
    if (kind == InputKind::Members) return ApplyMemberEdits(bytes);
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
