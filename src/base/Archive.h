#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Serialisable.h"

namespace undercut {

class DateTime;
struct Color;
struct Guid;
struct Quaternion;
struct TimeSpan;
struct Vector2;
struct Vector3;

/// The text is not what the classes expect, or an object cannot be written.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes an object graph as JSON and reads it back, both through each class's one `Serialise`:
///
///     void TransferBid::Serialise(Archive& archive) {
///         archive("driver", driver)("bidder", bidder)("wage", wage);
///         archive.Enum("status", status, Status::Refused);
///     }
///     UNDERCUT_SAVED_TYPE(TransferBid);
///
/// A member is a number, enum, string, one of base's value types, anything with a `Serialise`, a pointer that owns a
/// `Serialisable`, a `Ref` to one, or a standard container of those. A member that the text lacks keeps its value.
/// While loading, what a pointer or `Ref` leads to is not ready: look at it in `AfterLoad`, and never load a `Ref`
/// into a temporary. While saving, `Serialise` runs twice and must change nothing.
class Archive {
public:
    /// A class whose default constructor does real work adds one that takes this and does none.
    struct Loading {};

    template <class Root>
    static std::string Write(Root& root) {
        return WriteWith([&](Archive& archive) { archive.Value(root); });
    }
    /// Throws `ArchiveError`, naming the place, and leaves `root` half filled.
    template <class Root>
    static void Read(std::string_view json, Root& root) {
        ReadWith(json, [&](Archive& archive) { archive.Value(root); });
    }

    /// Makes a process-wide object, such as the placeholder team, load as that same object.
    static bool RegisterSentinel(std::string name, std::function<Serialisable&()> find);
    static bool RegisterSharedSentinel(std::string name, std::function<std::shared_ptr<Serialisable>()> find);
    /// Use `UNDERCUT_SAVED_TYPE`.
    template <class T>
    static bool RegisterType(const char* name);

    virtual ~Archive() = default;
    virtual bool IsLoading() const = 0;

    template <class T>
    Archive& operator()(std::string_view name, T& value) {
        if (BeginMember(name)) {
            Value(value);
            EndMember();
        }
        return *this;
    }
    /// A number or enumerator that must lie from `first` to `last`.
    template <class T>
    Archive& InRange(std::string_view name, T& value, std::type_identity_t<T> first, std::type_identity_t<T> last) {
        (*this)(name, value);
        if (IsLoading() && !(value >= first && value <= last)) FailOutOfRange(name);
        return *this;
    }
    /// A list of numbers that must each lie from `first` to `last`.
    template <class List>
    Archive& EachInRange(std::string_view name, List& list, typename List::value_type first,
                         typename List::value_type last) {
        (*this)(name, list);
        if (IsLoading() &&
            !std::ranges::all_of(list, [&](const auto& value) { return value >= first && value <= last; }))
            FailOutOfRange(name);
        return *this;
    }
    /// A real number, or a vector of them, that must be finite, such as where a car is on the track.
    template <class T>
    Archive& Finite(std::string_view name, T& value) {
        (*this)(name, value);
        if (IsLoading() && !IsFinite(value)) FailOutOfRange(name);
        return *this;
    }
    template <class T>
    Archive& Enum(std::string_view name, T& value, T last) {
        return InRange(name, value, T{}, last);
    }
    /// A member that is saved as a key, such as a table row by its id. `fromKey` throws or calls `Require` on a bad
    /// key.
    template <class T, class ToKey, class FromKey>
    Archive& Mapped(std::string_view name, T& value, ToKey toKey, FromKey fromKey) {
        if (!BeginMember(name)) return *this;
        using Key = std::remove_cvref_t<std::invoke_result_t<ToKey, T&>>;
        Key key = IsLoading() ? Key{} : std::invoke(toKey, value);
        Value(key);
        if (IsLoading()) value = std::invoke(fromKey, key);
        EndMember();
        return *this;
    }
    /// A pointer into a table of rows, saved as its index; it may be null.
    template <class RowType, class Table>
    Archive& Row(std::string_view name, const RowType*& row, const Table& table) {
        int index = row ? static_cast<int>(row - std::data(table)) : -1;
        InRange(name, index, -1, static_cast<int>(std::size(table)) - 1);
        if (IsLoading()) row = index < 0 ? nullptr : std::data(table) + index;
        return *this;
    }

    /// Fails a load whose data breaks a rule of the class.
    void Require(bool holds, std::string_view otherwise);
    /// Runs when every object has been filled and every reference resolved; never when saving.
    virtual void AfterLoad(std::function<void()> action) = 0;

protected:
    [[noreturn]] virtual void Fail(std::string_view reason) = 0;

    virtual void BeginObject(Serialisable* identity) = 0;
    virtual bool BeginMember(std::string_view name) = 0;
    virtual void EndMember() = 0;
    virtual void EndObject() = 0;
    /// Takes the length when saving and gives it when loading.
    virtual size_t BeginList(size_t length) = 0;
    virtual void NextElement() = 0;
    virtual void EndList() = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Integer(std::int64_t& value, std::int64_t min, std::int64_t max) = 0;

    using TypeTest = bool (*)(Serialisable*);
    // Each is given the object when saving, and gives or assigns one that passes the test when loading.
    virtual std::unique_ptr<Serialisable> Owned(Serialisable* object, TypeTest fits) = 0;
    virtual std::shared_ptr<Serialisable> Shared(Serialisable* object, TypeTest fits) = 0;
    virtual void Link(const Serialisable* object, TypeTest fits, void* ref, void (*assign)(void*, Serialisable*)) = 0;

private:
    static std::string WriteWith(const std::function<void(Archive&)>& visitRoot);
    static void ReadWith(std::string_view json, const std::function<void(Archive&)>& visitRoot);
    static bool RegisterType(const char* name, const std::type_info& type, Serialisable* (*create)(),
                             std::shared_ptr<Serialisable> (*share)(Serialisable*));

    template <class T>
    static bool IsA(Serialisable* object) {
        return dynamic_cast<T*>(object) != nullptr;
    }

    void Value(DateTime& value);
    void Value(TimeSpan& value);
    void Value(Guid& value);
    void Value(Vector2& value);
    void Value(Vector3& value);
    void Value(Quaternion& value);
    void Value(Color& value);
    void Value(std::vector<bool>& values);
    void BeginFixedList(size_t length);
    void FailOutOfRange(std::string_view name);
    static bool IsFinite(double value);
    static bool IsFinite(const Vector3& value);

    template <std::integral T>
    void Value(T& value) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        auto wide = static_cast<std::int64_t>(value);
        Integer(wide, Limits::min(), Limits::max());
        value = static_cast<T>(wide);
    }
    template <class T>
    requires std::is_enum_v<T>
    void Value(T& value) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Value(number);
        value = static_cast<T>(number);
    }
    template <class T>
    requires requires(T& object, Archive& archive) { object.Serialise(archive); }
    void Value(T& object) {
        if constexpr (std::derived_from<T, Serialisable>) {
            BeginObject(&object);
        } else {
            BeginObject(nullptr);
        }
        object.Serialise(*this);
        EndObject();
    }

    template <class T>
    void Value(std::unique_ptr<T>& pointer) {
        auto loaded = Owned(pointer.get(), IsA<T>);
        if (IsLoading()) pointer.reset(static_cast<T*>(loaded.release()));
    }
    template <class T>
    void Value(std::shared_ptr<T>& pointer) {
        auto loaded = Shared(pointer.get(), IsA<T>);
        if (IsLoading()) pointer = std::static_pointer_cast<T>(loaded);
    }
    template <class T>
    void Value(Ref<T>& ref) {
        Link(ref.Get(), IsA<T>, &ref,
             [](void* member, Serialisable* target) { *static_cast<Ref<T>*>(member) = static_cast<T*>(target); });
    }

    template <class... T>
    void Tuple(T&... values) {
        BeginFixedList(sizeof...(values));
        ((NextElement(), Value(values)), ...);
        EndList();
    }
    template <class List>
    void Elements(List& list) {
        for (auto& element : list) {
            NextElement();
            Value(element);
        }
        EndList();
    }
    template <class List>
    void GrowingList(List& list) {
        const size_t length = BeginList(list.size());
        if (IsLoading()) list = List(length);
        Elements(list);
    }
    template <class T>
    void Value(std::vector<T>& list) {
        GrowingList(list);
    }
    template <class T>
    void Value(std::deque<T>& list) {
        GrowingList(list);
    }
    template <class T, size_t Length>
    void Value(std::array<T, Length>& list) {
        BeginFixedList(Length);
        Elements(list);
    }
    template <class First, class Second>
    void Value(std::pair<First, Second>& pair) {
        Tuple(pair.first, pair.second);
    }
    template <class T>
    void Value(std::optional<T>& optional) {
        const bool present = BeginList(optional ? 1 : 0) > 0;
        if (IsLoading()) optional.reset();
        if (present) {
            NextElement();
            Value(optional ? *optional : optional.emplace());
        }
        EndList();
    }
    template <class T>
    void Value(std::set<T>& set) {
        std::vector<T> list(set.begin(), set.end());
        Value(list);
        if (IsLoading()) set = {list.begin(), list.end()};
    }
    /// Keys and values alternate in one list.
    template <class Key, class T, class Order>
    void Value(std::map<Key, T, Order>& map) {
        const size_t count = BeginList(2 * map.size()) / 2;
        if (IsLoading()) map.clear();
        auto saved = map.begin();
        for (size_t i = 0; i < count; ++i) {
            Key key = IsLoading() ? Key{} : (saved++)->first;
            NextElement();
            Value(key);
            Require(!map.contains(key), "a key stands twice");
            NextElement();
            Value(map[key]);
        }
        EndList();
    }
};

template <class T>
bool Archive::RegisterType(const char* name) {
    const auto create = []() -> Serialisable* {
        if constexpr (std::is_constructible_v<T, Loading>) {
            return new T(Loading{});
        } else {
            return new T();
        }
    };
    // Shared as its own type, so that shared_from_this works.
    const auto share = [](Serialisable* object) -> std::shared_ptr<Serialisable> {
        return std::shared_ptr<T>(static_cast<T*>(object));
    };
    return RegisterType(name, typeid(T), create, share);
}

}  // namespace undercut

#define UNDERCUT_JOIN_TOKENS(a, b) a##b
#define UNDERCUT_UNIQUE_NAME(prefix, number) UNDERCUT_JOIN_TOKENS(prefix, number)

/// Stands in the source file of every concrete class that is saved behind a `unique_ptr` or `shared_ptr`.
#define UNDERCUT_SAVED_TYPE(Type)                                                     \
    [[maybe_unused]] static const bool UNDERCUT_UNIQUE_NAME(savedType, __COUNTER__) = \
        ::undercut::Archive::RegisterType<Type>(#Type)
