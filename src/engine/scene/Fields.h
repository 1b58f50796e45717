#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Value.h"

namespace undercut {

class Properties;

/// The block of a scene file that attaches one behaviour.
class FieldSource {
public:
    virtual ~FieldSource() = default;

    /// The file, line and behaviour type, for error messages.
    virtual std::string Describe() const = 0;
    /// What the file's id `name` stands for; empty if there is no such id.
    virtual Value FindById(std::string_view name) const = 0;
    virtual void AddAction(std::string_view name, std::function<void(const Value&)> action) = 0;
    virtual std::unique_ptr<Properties> GetProperties() const = 0;
};

/// Fills a behaviour's members from its scene file. Whatever is missing, of the wrong kind or unknown is a logged
/// error that names the file and the field.
///
/// A reference (`Ref<GameObject>`, `Ref<AnyBehaviour>`, `Prefab`, or a vector or array of them) is required. It is
/// taken from the block's `fields`, else from the id of the same name. A number, flag, enumerator, string, colour,
/// point, struct with a `Wire` method, or list of those keeps its default unless `fields` gives it.
class Fields {
public:
    /// `owner` is null for the members of a nested struct.
    Fields(FieldSource& source, const Value::Record& given, GameObject* owner);

    template <class T>
    void operator()(std::string_view name, T& field) {
        Read(name, field, true);
    }
    /// A reference that the scene may leave out.
    template <class T>
    void Optional(std::string_view name, T& field) {
        Read(name, field, false);
    }
    /// The work of `WIRE` and `WIRE_OPTIONAL`; `names` is separated by commas.
    template <class... T>
    void ReadAll(bool required, std::string_view names, T&... members) {
        (Read(TakeName(names), members, required), ...);
    }

    /// Runs `action` when the scene calls `send(name)` or `send(name, argument)` on the block.
    void On(std::string_view name, std::function<void()> action);
    void On(std::string_view name, std::function<void(const Value&)> action);
    /// The properties declared on the block itself.
    std::unique_ptr<Properties> GetBlock() const;

    void ReportUnknown() const;

private:
    /// Behaviours such as `Graphic` need no block: they are added to any item that fits when a field asks for one.
    template <class T>
    static constexpr bool IsImplicit = std::is_same_v<T, GameObject> || requires {
        requires std::is_same_v<typename T::Implicit, T>;
    };

    template <class T>
    struct IsReference : std::is_same<T, Prefab> {};
    template <class T>
    struct IsReference<Ref<T>> : std::true_type {};
    template <class T>
    struct IsReference<std::vector<T>> : IsReference<T> {};
    template <class T, std::size_t N>
    struct IsReference<std::array<T, N>> : IsReference<T> {};

    template <class T>
    void Read(std::string_view name, T& field, bool required) {
        const Value value = Take(name, IsReference<T>::value);
        if (!value.IsEmpty()) {
            if (!Convert(value, field)) ReportWrongKind(name, typeid(T));
        } else if (required && IsReference<T>::value && !TakeFromOwner(field)) {
            Report(name, "is missing");
        }
    }

    template <class T>
    bool TakeFromOwner(T&) const {
        return false;
    }
    template <class T>
    requires(!IsImplicit<T>) bool TakeFromOwner(Ref<T>& field) const {
        field = owner ? owner->GetComponent<T>() : nullptr;
        return static_cast<bool>(field);
    }

    static bool Convert(const Value& value, bool& field);
    static bool Convert(const Value& value, std::string& field);
    static bool Convert(const Value& value, Color& field);
    static bool Convert(const Value& value, Vector2& field);
    static bool Convert(const Value& value, Vector3& field);
    static bool Convert(const Value& value, Prefab& field);
    static bool Convert(const Value& value, Ref<GameObject>& field);

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    static bool Convert(const Value& value, T& field) {
        const double* number = value.As<double>();
        if (number) field = static_cast<T>(*number);
        return number != nullptr;
    }

    template <class T>
    static bool Convert(const Value& value, Ref<T>& field) {
        T* match = dynamic_cast<T*>(BehaviourOf(value));
        GameObject* object = ObjectOf(value);
        if (!match && object) match = object->GetComponent<T>();
        if constexpr (IsImplicit<T>) {
            if (!match && object && T::Fits(*object)) match = &object->AddComponent<T>();
        }
        field = match;
        return match != nullptr;
    }

    template <class T>
    requires requires(T& record, Fields& fields) { record.Wire(fields); }
    bool Convert(const Value& value, T& field) {
        const auto* record = value.As<Value::Record>();
        if (!record) return false;
        Fields members(source, *record, nullptr);
        field.Wire(members);
        members.ReportUnknown();
        return true;
    }

    template <class T>
    bool Convert(const Value& value, std::vector<T>& field) {
        field.clear();
        const auto* list = value.As<Value::List>();
        if (!list) return Gather(ObjectOf(value), field);
        for (const Value& entry : *list) {
            T element{};
            if (!Convert(entry, element)) return false;
            field.push_back(std::move(element));
        }
        return true;
    }

    template <class T, std::size_t N>
    bool Convert(const Value& value, std::array<T, N>& field) {
        std::vector<T> elements;
        if (!Convert(value, elements) || elements.size() != N) return false;
        for (std::size_t i = 0; i < N; ++i) field[i] = std::move(elements[i]);
        return true;
    }

    template <class T>
    static bool Gather(GameObject*, std::vector<T>&) {
        return false;
    }
    /// A container given for a list stands for what it holds.
    template <class T>
    static bool Gather(GameObject* container, std::vector<Ref<T>>& field) {
        if (!container) return false;
        if constexpr (IsImplicit<T>) {
            for (GameObject* child : container->GetChildren()) {
                Ref<T> element;
                if (Convert(Value::Of(Ref<GameObject>(child)), element)) field.push_back(element);
            }
        } else {
            for (T* behaviour : container->GetComponentsInChildren<T>()) field.push_back(behaviour);
        }
        return !field.empty();
    }

    static std::string_view TakeName(std::string_view& names);
    static GameObject* ObjectOf(const Value& value);
    static Behaviour* BehaviourOf(const Value& value);
    Value Take(std::string_view name, bool isReference);
    void Report(std::string_view name, std::string_view problem) const;
    void ReportWrongKind(std::string_view name, const std::type_info& wanted) const;

    FieldSource& source;
    const Value::Record& given;
    GameObject* owner;
    std::vector<bool> taken;  // One per entry of `given`.
};

/// Lists members under their own names: `WIRE(fields, title, tabs, delay);`.
#define WIRE(fields, ...) (fields).ReadAll(true, #__VA_ARGS__, __VA_ARGS__)
#define WIRE_OPTIONAL(fields, ...) (fields).ReadAll(false, #__VA_ARGS__, __VA_ARGS__)

}  // namespace undercut
