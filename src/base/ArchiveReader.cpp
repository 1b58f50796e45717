/*
 * Rebuilds an object graph from JSON in stages: parse, create every table row's object, visit the
 * root, fill the rows that owners claimed, resolve the references, then run the AfterLoad actions.
 * Owned and Shared claim rows and queue them for filling, while Link only notes where a reference
 * stands. The path of steps is both the cursor that every read goes through and the source of the
 * place named in errors. Begin and End calls must therefore pair up.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/ArchiveRegistry.h"
#include "base/Log.h"

namespace undercut {
namespace {

/// Creates every object of the table, fills each once an owner has claimed it, and resolves the `Ref`s last.
class ArchiveReader final : public Archive {
public:
    explicit ArchiveReader(std::string_view text) : document(Parse(text)) {}

    void Run(const std::function<void(Archive&)>& visitRoot) {
        // On a Json that is not const, the brackets add a null for a missing key, so absent
        // objects fail the is_array test too.
        if (!document.is_object() || !document.contains("root") || !document["objects"].is_array()) {
            Fail("expected a root and a table of objects");
        }
        // Every object exists before any is filled, so a row may refer to one that stands later in
        // the table.
        for (const Json& row : document["objects"]) CreateObject(row);

        path = {{&document["root"], "root"}};
        visitRoot(*this);
        // Filling a row may claim further rows, hence the index instead of an iterator. The table
        // itself no longer grows, so the row passed to Fill stays valid. A row that nobody claims
        // is never filled.
        for (size_t i = 0; i < claimed.size(); ++i) Fill(table[claimed[i]]);  // It grows meanwhile.

        // Only now is it known which rows have owners and which ids belong to objects held by
        // value.
        for (const PendingLink& link : links) Resolve(link);
        // Errors raised by the actions below carry no place, since the path would name a finished
        // reference.
        path.clear();
        for (const auto& action : afterLoad) action();
    }

    bool IsLoading() const override { return true; }
    void AfterLoad(std::function<void()> action) override { afterLoad.push_back(std::move(action)); }

    [[noreturn]] void Fail(std::string_view reason) override {
        throw ArchiveError(path.empty() ? std::string(reason) : fmt::format("{}: {}", Place(), reason));
    }

private:
    using Json = nlohmann::json;

    static constexpr int MaxDepth = 64;

    /// One step of the way from a table row down to the value being read.
    struct Step {
        // Null in a list's element step until NextElement points it at an element.
        const Json* value;
        std::string_view name;  // Empty for a list's element.
        size_t nextElement = 0;
        size_t firstMemberRead = 0;  // Into membersRead.
    };
    // An object starts in `unclaimed`. A unique owner takes it out and leaves both smart pointers
    // empty; a shared owner moves it to `shared`, from where later owners get copies. `object`
    // stays set throughout.
    struct TableRow {
        const Json* json;
        const ArchiveRegistry::Type* type;
        Serialisable* object;
        std::unique_ptr<Serialisable> unclaimed;
        std::shared_ptr<Serialisable> shared;
    };
    // `ref` is the address of the member to assign once all objects are filled, so that member
    // must not move before then.
    struct PendingLink {
        Step step;
        TypeTest fits;
        void* ref;
        void (*assign)(void*, Serialisable*);
        std::string place;  // Where the reference stands, as an error names it.
    };

    static Json Parse(std::string_view text) {
        int depth = 0;
        bool inString = false;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++i;
            if (c == '"') inString = !inString;
            if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
            // 64 open brackets pass and the 65th throws, before the parser sees the text.
            if (depth > MaxDepth) throw ArchiveError("the text is nested too deeply");
        }
        try {
            return Json::parse(text);
        } catch (const Json::exception& error) {
            throw ArchiveError(error.what());
        }
    }

    const Json& Current() const { return *path.back().value; }

    const Json& Expect(bool holds, std::string_view what) {
        if (!holds) Fail(fmt::format("expected {}", what));
        return Current();
    }

    // A list's step counts the elements begun, so the current one is one less. If a member
    // "drivers" of the root has begun its third element, the place is root.drivers[2].
    std::string Place() const {
        std::string place(path.front().name);
        for (size_t i = 1; i < path.size(); ++i) {
            if (!path[i].name.empty()) {
                place += fmt::format(".{}", path[i].name);
            } else if (path[i - 1].nextElement > 0) {  // A list whose first element is not read yet is named alone.
                place += fmt::format("[{}]", path[i - 1].nextElement - 1);
            }
        }
        return place;
    }

    void CreateObject(const Json& row) {
        if (!row.is_array() || row.size() != 2 || !row[0].is_string()) Fail("expected a type and its members");
        const auto& types = ArchiveRegistry::Get().typesByName;
        const auto type = types.find(row[0].get_ref<const std::string&>());
        if (type == types.end()) Fail(fmt::format("unknown type {}", row[0].dump()));
        std::unique_ptr<Serialisable> object(type->second.create());
        // Braces evaluate from left to right, so the bare pointer is taken before the move empties
        // `object`.
        table.push_back({&row, &type->second, object.get(), std::move(object), nullptr});
    }

    void Fill(const TableRow& row) {
        path = {{&(*row.json)[1], (*row.json)[0].get_ref<const std::string&>()}};
        // No identity is passed, because a row's id is its index and not a member.
        BeginObject(nullptr);
        row.object->Serialise(*this);
        EndObject();
    }

    size_t CurrentId() { return Expect(Current().is_number_unsigned(), "an id").get<size_t>(); }

    std::shared_ptr<Serialisable> CurrentSentinel(TypeTest fits) {
        const auto& sentinels = ArchiveRegistry::Get().sentinels;
        const auto found = sentinels.find(Current().get_ref<const std::string&>());
        Expect(found != sentinels.end() && fits(found->second().get()), "an id");
        return found->second();
    }

    TableRow& Claim(TypeTest fits) {
        const size_t id = CurrentId();
        Expect(id < table.size(), "the id of an object");
        TableRow& row = table[id];
        // Both are empty only after a unique owner has taken the object.
        if (!row.unclaimed && !row.shared) Fail("the object has an owner already");
        Expect(fits(row.object), "an object of another type");
        // Only the first claim queues the row, so an object with several shared owners is filled
        // once.
        if (row.unclaimed) claimed.push_back(id);
        return row;
    }

    void Resolve(const PendingLink& link) {
        // The path that led here is long gone, so the place noted by Link stands in as the name of
        // a single step.
        path = {{link.step.value, link.place}};
        if (Current().is_string()) return link.assign(link.ref, CurrentSentinel(link.fits).get());
        const size_t id = CurrentId();
        // A row still unclaimed is destroyed with the reader, so a reference to it is refused
        // rather than left dangling. With three rows, ids 0 to 2 are rows and 3 upwards are
        // objects held by value.
        const bool inTable = id < table.size() && !table[id].unclaimed;
        Expect(inTable || valuesById.contains(id), "the id of an object");
        Serialisable* target = inTable ? table[id].object : valuesById[id].Get();
        Expect(link.fits(target), "an object of another type");
        link.assign(link.ref, target);
    }

    template <class Real>
    void ReadReal(Real& value) {
        using Limits = std::numeric_limits<Real>;
        const Json& json = Current();
        // JSON has no number for NaN or the infinities, so they arrive as texts.
        if (json.is_number()) {
            value = json.get<Real>();
        } else if (json == "nan") {
            value = Limits::quiet_NaN();
        } else {
            value =
                Expect(json == "inf" || json == "-inf", "a number") == "inf" ? Limits::infinity() : -Limits::infinity();
        }
    }

    void BeginObject(Serialisable* identity) override {
        Expect(Current().is_object(), "an object");
        path.back().firstMemberRead = membersRead.size();
        if (!identity || !BeginMember(ArchiveRegistry::IdMember)) return;
        const size_t id = CurrentId();
        // An id below the table's size would be mistaken for a row, and a repeated one would be
        // ambiguous.
        Expect(id >= table.size() && valuesById.emplace(id, identity).second, "an unused id");
        EndMember();
    }
    bool BeginMember(std::string_view name) override {
        const auto found = Current().find(name);
        if (found == Current().end()) return false;
        membersRead.push_back(&*found);
        // The name is taken from the document's key, which outlives the caller's text.
        path.push_back({&*found, found.key()});
        return true;
    }
    void EndMember() override { path.pop_back(); }
    void EndObject() override {
        // Nested objects have removed their own entries by now, so what remains from this index on
        // belongs to this object. Comparing the counts spares the search when every member was
        // read.
        const auto first = membersRead.begin() + static_cast<std::ptrdiff_t>(path.back().firstMemberRead);
        if (static_cast<size_t>(membersRead.end() - first) < Current().size()) {
            for (const auto& member : Current().items()) {
                if (std::find(first, membersRead.end(), &member.value()) != membersRead.end()) continue;
                Log::Warning("Skipping the unknown member ", Place(), ".", member.key());
            }
        }
        membersRead.erase(first, membersRead.end());
    }

    size_t BeginList(size_t) override {
        const size_t length = Expect(Current().is_array(), "a list").size();
        path.back().nextElement = 0;
        // A placeholder that NextElement overwrites and EndList removes, so an empty list balances
        // as well.
        path.push_back({nullptr, {}});
        return length;
    }
    void NextElement() override {
        Step& list = path[path.size() - 2];
        path.back() = {&list.value->at(list.nextElement++), {}};
    }
    void EndList() override { path.pop_back(); }

    void Value(bool& value) override { value = Expect(Current().is_boolean(), "true or false").get<bool>(); }
    void Value(float& value) override { ReadReal(value); }
    void Value(double& value) override { ReadReal(value); }
    void Value(std::string& value) override { value = Expect(Current().is_string(), "a text").get<std::string>(); }
    void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) override {
        value = Expect(Current().is_number_integer(), "a whole number").get<std::int64_t>();
        // An unsigned number above the signed maximum turns negative in the conversion:
        // 9223372036854775808 would otherwise pass as the lowest 64-bit value.
        const bool wrapped = Current().is_number_unsigned() && value < 0;
        if (wrapped || value < min || value > max) Fail("the number is out of range");
    }

    std::unique_ptr<Serialisable> Owned(Serialisable*, TypeTest fits) override {
        if (Current().is_null()) return nullptr;
        TableRow& row = Claim(fits);
        // Claim lets shared rows through for further shared owners, so a unique owner has to
        // refuse them here.
        if (row.shared) Fail("the object has an owner already");
        return std::move(row.unclaimed);
    }
    std::shared_ptr<Serialisable> Shared(Serialisable*, TypeTest fits) override {
        if (Current().is_null()) return nullptr;
        if (Current().is_string()) return CurrentSentinel(fits);
        TableRow& row = Claim(fits);
        if (row.unclaimed) row.shared = row.type->share(row.unclaimed.release());
        return row.shared;
    }
    void Link(const Serialisable*, TypeTest fits, void* ref, void (*assign)(void*, Serialisable*)) override {
        // Cleared first, so that the reference does not keep an earlier target when the text says
        // null.
        assign(ref, nullptr);
        if (!Current().is_null()) links.push_back({path.back(), fits, ref, assign, Place()});
    }

    Json document;
    std::vector<Step> path;
    std::vector<const Json*> membersRead;  // Of the objects on the path.
    std::vector<TableRow> table;
    std::vector<size_t> claimed;
    std::map<size_t, Ref<Serialisable>> valuesById;
    std::vector<PendingLink> links;
    std::vector<std::function<void()>> afterLoad;
};

}  // namespace

void Archive::ReadWith(std::string_view json, const std::function<void(Archive&)>& visitRoot) {
    ArchiveReader reader(json);
    try {
        reader.Run(visitRoot);
    } catch (const std::logic_error& error) {  // A class met an id or a null that it cannot use.
        reader.Fail(error.what());
    }
}

}  // namespace undercut
