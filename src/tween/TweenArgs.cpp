/*
 * Backs the tween argument table with an ordered map searched by exact key text, and turns names
 * into enum values and back. Lookups report absence with null, while adding a duplicate or reading
 * a wrong type throws. Message keys gain a suffix to form the keys of their receiver and
 * parameter.
 */
#include "tween/TweenArgs.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "engine/scene/GameObject.h"

namespace undercut {

Transform& TransformRef::Get() const {
    return object->transform;
}

const TweenValue* TweenArgs::FindValue(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

// Checked first because emplace would silently keep the old value; Set is the call that
// overwrites.
void TweenArgs::Add(std::string key, TweenValue value) {
    if (Has(key)) throw DuplicateArgument(fmt::format("The tween argument \"{}\" is given twice", key));
    entries.emplace(std::move(key), std::move(value));
}

void TweenArgs::Erase(std::string_view key) {
    const auto found = entries.find(key);
    if (found != entries.end()) entries.erase(found);
}

void TweenArgs::ThrowWrongType(std::string_view key) {
    throw WrongArgumentType(fmt::format("The tween argument \"{}\" has the wrong type", key));
}

// For example, "startmessage" gives "startmessagetargetobject".
std::string TweenKey::ReceiverOf(std::string_view messageKey) {
    return std::string(messageKey) + std::string(targetObject);
}

std::string TweenKey::ParameterOf(std::string_view messageKey) {
    return std::string(messageKey) + std::string(parameterSuffix);
}

const TweenDefaults& TweenDefaults::Get() {
    static const TweenDefaults defaults;
    return defaults;
}

namespace {

// The matching index is cast straight to the enum, so each name list must follow its enum's
// numbering: "pingpong" matches index 2, PingPong.
template <class Enum, std::size_t N>
std::optional<Enum> ParseName(const std::string_view (&names)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (Strings::EqualsIgnoreCase(names[i], name)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

constexpr std::string_view LoopNames[] = {"Once", "Repeat", "PingPong"};
constexpr std::string_view ColourPropertyNames[] = {"colour", "emission", "specular", "tint"};
constexpr std::string_view SpaceNames[] = {"World", "Self"};

}  // namespace

std::optional<TweenLoopKind> ParseLoopKind(std::string_view name) {
    return ParseName<TweenLoopKind>(LoopNames, name);
}
std::optional<TweenColourProperty> ParseColourProperty(std::string_view name) {
    return ParseName<TweenColourProperty>(ColourPropertyNames, name);
}
std::optional<Space> ParseSpace(std::string_view name) {
    return ParseName<Space>(SpaceNames, name);
}
// The unsigned cast also rejects negative values, since -1 becomes a huge index.
bool IsNamed(TweenColourProperty property) {
    return static_cast<std::size_t>(property) < std::size(ColourPropertyNames);
}
// Indexes without a range check, so the property must satisfy IsNamed.
std::string_view NameOf(TweenColourProperty property) {
    return ColourPropertyNames[static_cast<int>(property)];
}

}  // namespace undercut
