/*
 * Matches the values that a scene gives with the fields that are asked for. Take looks a value up
 * by name and marks it as taken, a Convert overload puts it into the field and tells whether it
 * fitted, and ReportUnknown logs whatever is still unmarked. ReportUnknown therefore has to come
 * after all fields have been taken, or it would report good ones.
 */
#include "engine/scene/Fields.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Visual.h"

namespace undercut {
namespace {

template <class T>
bool CopyIfHeld(const Value& value, T& field) {
    const T* held = value.As<T>();
    if (held) field = *held;
    return held != nullptr;
}

std::string ReadableTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the release by free; it gives null on failure,
    // and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

/// Scene files write a colour as "#RRGGBB" or "#AARRGGBB".
std::optional<Color> ParseSceneColour(const std::string& text) {
    // With nine characters the alpha moves to the back and the '#' goes, so "#80FF0000" is parsed
    // as "FF000080"; text of another length is passed on unchanged.
    constexpr std::size_t LengthWithAlpha = 9;
    return Color::Parse(text.size() == LengthWithAlpha ? text.substr(3) + text.substr(1, 2) : text);
}

}  // namespace

Fields::Fields(FieldSource& source, const Value::Record& given, GameObject* owner)
    : source(source), given(given), owner(owner), taken(given.size()) {}

void Fields::On(std::string_view name, std::function<void()> action) {
    source.AddAction(name, [action = std::move(action)](const Value&) { action(); });
}

void Fields::On(std::string_view name, std::function<void(const Value&)> action) {
    source.AddAction(name, std::move(action));
}

std::unique_ptr<Properties> Fields::GetBlock() const {
    return source.GetProperties();
}

void Fields::ReportUnknown() const {
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (!taken[i]) Report(given[i].first, "is unknown");
    }
}

bool Fields::Convert(const Value& value, bool& field) {
    return CopyIfHeld(value, field);
}
bool Fields::Convert(const Value& value, std::string& field) {
    return CopyIfHeld(value, field);
}
bool Fields::Convert(const Value& value, Vector2& field) {
    return CopyIfHeld(value, field);
}
bool Fields::Convert(const Value& value, Vector3& field) {
    return CopyIfHeld(value, field);
}

bool Fields::Convert(const Value& value, Color& field) {
    if (CopyIfHeld(value, field)) return true;
    const std::optional<Color> parsed = ParseSceneColour(value.ToString());
    // Text that cannot be parsed leaves the field's colour as it was, unlike the object overload,
    // which clears its field.
    field = parsed.value_or(field);
    return parsed.has_value();
}

bool Fields::Convert(const Value& value, Prefab& field) {
    if (!CopyIfHeld(value, field)) field = Scenes::FindRecipe(value.ToString());
    return static_cast<bool>(field);
}

bool Fields::Convert(const Value& value, Ref<GameObject>& field) {
    field = ObjectOf(value);
    return static_cast<bool>(field);
}

std::string_view Fields::TakeName(std::string_view& names) {
    // For "speed, size" this gives "speed" and leaves ", size", whose separators the next call
    // skips.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

GameObject* Fields::ObjectOf(const Value& value) {
    if (const auto* object = value.As<Ref<GameObject>>()) return *object;
    // A reference to a behaviour stands for the object that carries it.
    const Behaviour* behaviour = BehaviourOf(value);
    return behaviour ? &behaviour->GetGameObject() : nullptr;
}

Behaviour* Fields::BehaviourOf(const Value& value) {
    const auto* behaviour = value.As<Ref<Behaviour>>();
    return behaviour ? behaviour->Get() : nullptr;
}

Value Fields::Take(std::string_view name, bool isReference) {
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i].first != name) continue;
        taken[i] = true;
        // Only the first of two entries with the same name is taken, so ReportUnknown names the
        // second.
        return given[i].second;
    }
    // A reference that was not given is looked up with the field's own name as the id, provided
    // there is an owner; otherwise the value is empty.
    return isReference && owner ? source.FindById(name) : Value();
}

void Fields::Report(std::string_view name, std::string_view problem) const {
    Log::ErrorFormat("{}: the field '{}' {}", source.Describe(), name, problem);
}

void Fields::ReportWrongKind(std::string_view name, const std::type_info& wanted) const {
    Report(name, "is not given a " + ReadableTypeName(wanted));
}

}  // namespace undercut
