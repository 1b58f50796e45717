/*
 * Turns an object graph into JSON text by running the same walk twice over the root and a growing
 * table of owned objects. The first walk gives each owned object its table index as id and
 * collects the objects held by value and the targets of references. Values that are referred to
 * then get the ids after the table, and the second walk writes the text that is kept. Both walks
 * must meet the same objects in the same order, or the ids would not match the rows.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "base/ArchiveRegistry.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace undercut {
namespace {

/// Walks the graph twice. The first walk numbers the objects, so that the second can write any `Ref`, and can write
/// null for one whose target is not part of the save.
class ArchiveWriter final : public Archive {
public:
    ArchiveWriter() {
        // Sentinels are recognised by address, so each one is looked up anew for every save.
        for (const auto& [name, find] : ArchiveRegistry::Get().sentinels) sentinelNames[find().get()] = name;
    }

    std::string Run(const std::function<void(Archive&)>& visitRoot) {
        Walk(visitRoot);
        // Has to wait for the end of the first walk, when the table is complete: with three rows,
        // the first referenced value gets id 3, which the reader accepts as lying beyond the
        // table.
        NumberReferencedValues();
        isNumbered = true;
        // The first walk leaves bare punctuation behind, which is dropped here.
        text.clear();
        Walk(visitRoot);
        return std::move(text);
    }

    bool IsLoading() const override { return false; }
    void AfterLoad(std::function<void()>) override {}

private:
    void Walk(const std::function<void(Archive&)>& visitRoot) {
        text += R"({"root":)";
        visitRoot(*this);
        text += R"(,"objects":[)";
        // Serialise may append to the table, so an iterator could become invalid.
        for (size_t i = 0; i < table.size(); ++i) {  // It grows meanwhile.
            Serialisable& object = *table[i];
            NextElement();
            Append(R"(["{}",{{)", TypeName(object));
            object.Serialise(*this);
            text += "}]";
        }
        text += "]}";
    }

    void NumberReferencedValues() {
        for (const Serialisable* value : heldByValue) {
            if (referenced.contains(value)) ids.emplace(value, ids.size());
        }
    }

    const std::string& TypeName(const Serialisable& object) {
        const auto& names = ArchiveRegistry::Get().namesByType;
        const auto found = names.find(typeid(object));
        if (found == names.end()) Fail(fmt::format("{} lacks UNDERCUT_SAVED_TYPE", typeid(object).name()));
        return found->second;
    }

    template <class... Args>
    void Append(fmt::format_string<Args...> format, Args&&... args) {
        // The first walk skips the formatting, but still adds brackets directly, because
        // NextElement looks at the last character.
        if (isNumbered) fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
    }

    void WriteId(const Serialisable* object) {
        if (const auto sentinel = sentinelNames.find(object); sentinel != sentinelNames.end()) {
            Append(R"("{}")", sentinel->second);
        } else if (const auto id = ids.find(object); id != ids.end()) {
            Append("{}", id->second);
        } else {
            // In the first walk the target may simply not have been reached yet, so only the
            // second one warns.
            if (object && isNumbered) Log::Warning("Saving null for '", member, "': its target is not saved");
            text += "null";
        }
    }

    void WritePointer(Serialisable* object) {
        // Only owned objects are numbered during the first walk, so the count of ids equals the
        // table's size and the id is the row's index. A second shared owner or the second walk
        // finds the id taken and adds no row.
        if (object && !sentinelNames.contains(object) && ids.emplace(object, ids.size()).second) {
            table.push_back(object);
        }
        WriteId(object);
    }

    template <class Real>
    void WriteReal(Real value) {
        if (!std::isfinite(value)) return Append(R"("{}")", std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf");
        // Formatted plainly it would be "-0", which reads back as a whole number and loses its
        // sign.
        if (value == 0 && std::signbit(value)) return Append("-0.0");
        Append("{}", value);
    }

    [[noreturn]] void Fail(std::string_view reason) override { throw ArchiveError(std::string(reason)); }

    void BeginObject(Serialisable* identity) override {
        text += '{';
        if (!identity) return;
        if (!isNumbered) heldByValue.push_back(identity);
        if (const auto id = ids.find(identity); id != ids.end()) {
            Append(R"("{}":{})", ArchiveRegistry::IdMember, id->second);
        }
    }
    bool BeginMember(std::string_view name) override {
        // Nothing is absent on saving, so every member is visited in both walks.
        if (!isNumbered) return true;
        member = name;
        // An "$id" written by BeginObject also ends in something other than a brace, so the first
        // member after it gets its comma.
        if (text.back() != '{') text += ',';
        text.append(1, '"').append(name).append("\":");
        return true;
    }
    void EndMember() override {}
    void EndObject() override { text += '}'; }
    size_t BeginList(size_t length) override {
        text += '[';
        return length;
    }
    void NextElement() override {
        if (text.back() != '[') text += ',';
    }
    void EndList() override { text += ']'; }

    void Value(bool& value) override { Append("{}", value); }
    void Value(float& value) override { WriteReal(value); }
    void Value(double& value) override { WriteReal(value); }
    void Integer(std::int64_t& value, std::int64_t, std::int64_t) override { Append("{}", value); }
    void Value(std::string& value) override {
        if (!isNumbered) return;
        text += '"';
        // Recoded, because one malformed byte would make the whole save unreadable.
        for (const char byte : Strings::Encode(Strings::Decode(value))) {
            if (byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ') {
                Append("\\u{:04x}", static_cast<int>(byte));
            } else {
                text += byte;
            }
        }
        text += '"';
    }

    std::unique_ptr<Serialisable> Owned(Serialisable* object, TypeTest) override {
        WritePointer(object);
        // The caller uses the result only when loading.
        return nullptr;
    }
    std::shared_ptr<Serialisable> Shared(Serialisable* object, TypeTest) override {
        WritePointer(object);
        return nullptr;
    }
    void Link(const Serialisable* object, TypeTest, void*, void (*)(void*, Serialisable*)) override {
        // Noted without adding a row: a reference alone does not bring its target into the save.
        referenced.insert(object);
        WriteId(object);
    }

    std::string text;
    std::string member;  // The latest, for warnings.
    bool isNumbered = false;
    std::vector<Serialisable*> table;
    std::vector<const Serialisable*> heldByValue;
    std::unordered_set<const Serialisable*> referenced;
    std::unordered_map<const Serialisable*, size_t> ids;
    std::map<const Serialisable*, std::string> sentinelNames;
};

}  // namespace

std::string Archive::WriteWith(const std::function<void(Archive&)>& visitRoot) {
    return ArchiveWriter().Run(visitRoot);
}

}  // namespace undercut
