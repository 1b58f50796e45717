#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/media/AudioClip.h"
#include "tween/TweenEase.h"

namespace undercut {

class AudioSource;
class GameObject;
class Transform;

/// The axes of relative moves and turns.
enum class Space { World = 0, Self = 1 };

enum class TweenLoopKind {
    Once = 0,      // Disposed after one pass.
    Repeat = 1,    // Jumps back to the start and runs again.
    PingPong = 2,  // Runs back and forth.
};

/// Which material colour a colour tween drives; each name is the material's property name.
enum class TweenColourProperty { Colour = 0, Emission = 1, Specular = 2, Tint = 3 };

/// A transform given as an argument: the one of a living object, read when it is used.
struct TransformRef {
    Ref<GameObject> object;

    Transform& Get() const;
    bool operator==(const TransformRef& other) const { return object.Get() == other.object.Get(); }
};

/// One argument. Whole and double numbers only come from callers; cleaning makes them floats. The null value
/// stands for an argument given as nothing, which cleaning refuses.
using TweenValue = std::variant<std::monostate, int, double, float, bool, std::string, Vector2, Vector3, Color, Rect,
                                TransformRef, Ref<GameObject>, Ref<AudioSource>, AudioClip, std::vector<Vector3>,
                                std::vector<TransformRef>, TweenEase, TweenLoopKind, TweenColourProperty, Space>;

/// An argument of the wrong type for its use.
class WrongArgumentType : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A key given twice, in one list or in two spellings of case.
class DuplicateArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A tween's arguments by key text. Reads take one exact type: a value of another type is a `WrongArgumentType`.
class TweenArgs {
public:
    using Entries = std::map<std::string, TweenValue, std::less<>>;

    TweenArgs() = default;
    TweenArgs(std::initializer_list<Entries::value_type> pairs) : entries(pairs) {}

    /// Present whatever its value.
    bool Has(std::string_view key) const { return entries.find(key) != entries.end(); }
    /// Null when absent or of another type.
    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
    }
    /// Throws when absent, as a missing object, or of another type.
    template <class T>
    const T& Get(std::string_view key) const {
        const auto found = entries.find(key);
        if (found == entries.end()) ThrowNullReference();
        return Expect<T>(key, found->second);
    }
    /// `fallback` when absent; throws when of another type.
    template <class T>
    T GetOr(std::string_view key, T fallback) const {
        const auto found = entries.find(key);
        return found == entries.end() ? fallback : Expect<T>(key, found->second);
    }
    const TweenValue* FindValue(std::string_view key) const;

    void Set(std::string_view key, TweenValue value) { entries.insert_or_assign(std::string(key), std::move(value)); }
    /// Throws `DuplicateArgument` for a key already present.
    void Add(std::string key, TweenValue value);
    void Erase(std::string_view key);
    int Count() const { return static_cast<int>(entries.size()); }
    const Entries& GetEntries() const { return entries; }
    Entries& GetEntries() { return entries; }

    /// Equal values under equal keys; objects compare by identity.
    bool operator==(const TweenArgs&) const = default;

private:
    template <class T>
    static const T& Expect(std::string_view key, const TweenValue& value) {
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        ThrowWrongType(key);
    }
    [[noreturn]] static void ThrowWrongType(std::string_view key);

    Entries entries;
};

/// The argument keys, kinds and variants as texts. Some texts serve twice on purpose: the `to` key is the To
/// variant, the `position`, `rotation` and `scale` keys are the shake and punch variants, `scale` is also the Scale
/// kind, `colour` the Colour kind and the colour variant of value tweens, and `x`, `y`, `z` are the look axes.
namespace TweenKey {

inline constexpr std::string_view targetObject = "targetobject";
inline constexpr std::string_view tweenId = "tweenid";
inline constexpr std::string_view kind = "kind";
inline constexpr std::string_view variant = "variant";
inline constexpr std::string_view tweenName = "tweenname";
inline constexpr std::string_view duration = "duration";
inline constexpr std::string_view delay = "delay";
inline constexpr std::string_view ease = "ease";
inline constexpr std::string_view loop = "loop";
inline constexpr std::string_view colourProperty = "colourproperty";
inline constexpr std::string_view space = "space";
inline constexpr std::string_view useLocal = "uselocal";
inline constexpr std::string_view realTime = "realtime";
inline constexpr std::string_view startMessage = "startmessage";
inline constexpr std::string_view updateMessage = "updatemessage";
inline constexpr std::string_view completeMessage = "completemessage";
/// Follows a message key to name the key of its one parameter.
inline constexpr std::string_view parameterSuffix = "argument";
/// The parameter key of the update message, which value tweens fill with their current value.
inline constexpr std::string_view updateArgument = "updatemessageargument";
inline constexpr std::string_view childTween = "childtween";
inline constexpr std::string_view includeChildren = "includechildren";
inline constexpr std::string_view speed = "speed";
inline constexpr std::string_view from = "from";
inline constexpr std::string_view to = "to";
inline constexpr std::string_view position = "position";
inline constexpr std::string_view rotation = "rotation";
inline constexpr std::string_view scale = "scale";
inline constexpr std::string_view x = "x";
inline constexpr std::string_view y = "y";
inline constexpr std::string_view z = "z";
inline constexpr std::string_view amount = "amount";
inline constexpr std::string_view path = "path";
inline constexpr std::string_view startOnPath = "startonpath";
inline constexpr std::string_view faceAlongPath = "facealongpath";
inline constexpr std::string_view lookAhead = "lookahead";
inline constexpr std::string_view lookTarget = "looktarget";
inline constexpr std::string_view lookAxis = "lookaxis";
inline constexpr std::string_view upVector = "upvector";
inline constexpr std::string_view lookTime = "looktime";
inline constexpr std::string_view colour = "colour";
inline constexpr std::string_view red = "red";
inline constexpr std::string_view green = "green";
inline constexpr std::string_view blue = "blue";
inline constexpr std::string_view alphaChannel = "alphachannel";
inline constexpr std::string_view alpha = "alpha";
inline constexpr std::string_view volume = "volume";
inline constexpr std::string_view pitch = "pitch";
inline constexpr std::string_view audioSource = "audiosource";
inline constexpr std::string_view audioClip = "audioclip";

/// The key of a message's receiver.
std::string ReceiverOf(std::string_view messageKey);
/// The key of a message's one parameter.
std::string ParameterOf(std::string_view messageKey);

}  // namespace TweenKey

/// What the kinds of tween are called in their `kind` argument, in index order.
enum class TweenKind {
    Value = 0,
    Colour = 1,
    Audio = 2,
    Move = 3,
    Scale = 4,
    Rotate = 5,
    Shake = 6,
    Punch = 7,
    Look = 8,
    SoundShot = 9
};

namespace TweenText {

inline constexpr std::string_view kinds[] = {"value",  "colour", "audio", "move", "scale",
                                             "rotate", "shake",  "punch", "look", "soundshot"};
constexpr std::string_view Of(TweenKind kind) {
    return kinds[static_cast<int>(kind)];
}

inline constexpr std::string_view to = TweenKey::to;
inline constexpr std::string_view by = "by";
inline constexpr std::string_view add = "add";
inline constexpr std::string_view position = TweenKey::position;
inline constexpr std::string_view rotation = TweenKey::rotation;
inline constexpr std::string_view scale = TweenKey::scale;
inline constexpr std::string_view floatValue = "float";
inline constexpr std::string_view vector2Value = "vector2";
inline constexpr std::string_view vector3Value = "vector3";
inline constexpr std::string_view colourValue = TweenKey::colour;
inline constexpr std::string_view rectValue = "rect";

}  // namespace TweenText

/// Library-wide settings that a tween takes when its arguments leave them out. Filled once; nothing changes them.
struct TweenDefaults {
    float tweenDuration = 1;  // Seconds.
    float startDelay = 0;     // Seconds.
    TweenColourProperty colourProperty = TweenColourProperty::Colour;
    TweenEase easeKind = TweenEase::ExpoOut;
    bool useLocalCoordinates = false;
    Space relativeSpace = Space::Self;  // The axes of relative moves and turns.
    Color drawColor = Color::White;     // Of lines and paths drawn without a colour.
    float followTimeFactor = 0.05f;     // Turns a per-frame update's time into its smoothing time.
    float followTime = 0.05f;           // Seconds of smoothing for a per-frame update without a time.
    int fadeObjectDepth = 999999;
    float pathLookAhead = 0.05f;  // Of the path, for moves that face along it.
    bool useUnscaledTime = false;
    Vector3 lookUpVector = Vector3::Up;

    static const TweenDefaults& Get();
};

// Enumerated arguments by name, in any case; none for an unknown name.
std::optional<TweenLoopKind> ParseLoopKind(std::string_view name);
std::optional<TweenColourProperty> ParseColourProperty(std::string_view name);
std::optional<Space> ParseSpace(std::string_view name);
/// Whether the property is one of those named, which one cast from a number need not be.
bool IsNamed(TweenColourProperty property);
/// A named property's name.
std::string_view NameOf(TweenColourProperty property);

}  // namespace undercut
