/*
 * Turns tween calls into argument tables and starts each tween by adding a Tween component to the
 * object. The short forms pack their plain values into a table and pass it to the table form of
 * the same call. That form lower-cases the keys, writes kind, variant and ease into its own copy,
 * and ends in AttachTween, which also puts the table into the shared runningTweens list. The From
 * calls first read the current state, write the given start onto the object, and then make the
 * state they read the goal. Normalising has to come before any lookup by key.
 */
#include "base/Guid.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "tween/ColourHolder.h"
#include "tween/TransformSteps.h"
#include "tween/Tween.h"

namespace undercut {
namespace {

/// What a call does with the table's ease.
enum class EaseRule {
    Keep,          // The library default stands when none is given.
    LinearIfNone,  // Fades and values run evenly unless told otherwise.
    Punch,         // Whatever was given.
};

// Flattens the pairs into the alternating list MakeArgs takes: {alpha, 0.5} and {duration, 2}
// become key, value, key, value. The count is therefore even and each key is a std::string, so
// MakeArgs returns a table here and the result can be dereferenced without a check.
TweenArgs Pairs(std::initializer_list<std::pair<std::string_view, TweenValue>> pairs) {
    std::vector<TweenValue> list;
    for (const auto& [key, value] : pairs) {
        list.emplace_back(std::string(key));
        list.push_back(value);
    }
    return *Tween::MakeArgs(list);
}

// Writes the entries that decide how the table will run. It needs a table that NormaliseArgs has
// already cleaned, or an ease given in other letter case would be missed and replaced by the
// linear one.
void Label(TweenArgs& table, TweenKind kind, std::optional<std::string_view> variant, EaseRule ease) {
    table.Set(TweenKey::kind, std::string(TweenText::Of(kind)));
    if (variant) table.Set(TweenKey::variant, std::string(*variant));
    if (ease == EaseRule::Punch) table.Set(TweenKey::ease, TweenEase::Punch);
    if (ease == EaseRule::LinearIfNone && !table.Has(TweenKey::ease)) table.Set(TweenKey::ease, TweenEase::Linear);
}

/// Cleans, labels and launches.
void Launch(GameObject& object, const TweenArgs& table, TweenKind kind, std::optional<std::string_view> variant,
            EaseRule ease = EaseRule::Keep) {
    // The caller's table is left untouched, so it can be reused for another call. ColourTo passes
    // a table that is already clean; a second pass gives the same lower-case keys and float
    // values.
    TweenArgs cleaned = Tween::NormaliseArgs(table);
    Label(cleaned, kind, variant, ease);
    Tween::AttachTween(object, std::move(cleaned));
}

/// A transform given as the goal stands for where it is now: its position, angles and scale.
void CopyTransform(TweenArgs& table, std::string_view key) {
    // Only a goal held as a transform is unpacked. A plain vector under the key leaves the table
    // as it is.
    const TransformRef* given = table.Find<TransformRef>(key);
    if (!given) return;
    const Transform& transform = given->Get();
    // All three values are read before the first write, because the goal key can be one of the
    // three written below, and that write replaces the entry `given` points at.
    const Vector3 position = transform.GetPosition();
    const Vector3 angles = transform.GetRotation().EulerAngles();
    const Vector3 scale = transform.localScale;
    // All three entries are set whichever key held the transform, so a MoveTo toward a transform
    // also carries its angles and scale. Position and angles are in world space, the scale is
    // local.
    table.Set(TweenKey::position, position);
    table.Set(TweenKey::rotation, angles);
    table.Set(TweenKey::scale, scale);
}

/// Runs `call` on each direct child with a copy marked as a child's, so that only the top sends messages.
void ForChildren(GameObject& object, const TweenArgs& cleaned, void (*call)(GameObject&, const TweenArgs&)) {
    // Children are included unless the table says otherwise. `call` comes back here for each
    // child, so the whole tree below the object is reached, one level at a time.
    if (!cleaned.GetOr(TweenKey::includeChildren, true)) return;
    for (GameObject* child : object.GetChildren()) {
        // Each child gets its own copy, so the mark never reaches the parent's table. Deeper
        // levels inherit the mark through the copies.
        TweenArgs copy = cleaned;
        copy.Set(TweenKey::childTween, true);
        call(*child, copy);
    }
}

// Returns null after logging when there is no overlay, and the camera fades then do nothing more.
GameObject* CameraFadeObjectOrError() {
    GameObject* overlay = Tween::GetFadeOverlay();
    if (!overlay) Log::Error("No screen fade overlay has been made for a camera fade");
    return overlay;
}

// A setting in the table wins over the library-wide default.
bool UseLocal(const TweenArgs& table) {
    return table.GetOr(TweenKey::useLocal, TweenDefaults::Get().useLocalCoordinates);
}

/// The given goal, or the current value with any x, y and z replaced.
Vector3 GoalOf(const TweenArgs& table, std::string_view key, Vector3 current,
               Vector3 (*fromTransform)(const Transform&)) {
    // The whole goal takes precedence: when the key is present, single x, y and z entries are not
    // looked at.
    if (const TweenValue* given = table.FindValue(key)) {
        if (const auto* transform = std::get_if<TransformRef>(given)) return fromTransform(transform->Get());
        if (const auto* vector = std::get_if<Vector3>(given)) return *vector;
        // A value of some other type counts as no change, so the caller writes the current value
        // back.
        return current;
    }
    const std::string_view axes[] = {TweenKey::x, TweenKey::y, TweenKey::z};
    // An axis that is not given keeps its current number: from (1, 2, 3) with only y = 5 the
    // result is (1, 5, 3).
    for (int axis = 0; axis < 3; ++axis) current[axis] = table.GetOr(axes[axis], current[axis]);
    return current;
}

Vector3 WorldPositionOf(const Transform& transform) {
    return transform.GetPosition();
}
// Matches ScaleFrom, which reads and writes the local scale.
Vector3 LocalScaleOf(const Transform& transform) {
    return transform.localScale;
}

}  // namespace

// Reads the list two items at a time. An odd count is logged and gives nullopt, while a key that
// is not text throws, so callers meet two kinds of failure. An empty list is valid and gives an
// empty table.
std::optional<TweenArgs> Tween::MakeArgs(const std::vector<TweenValue>& pairs) {
    if (pairs.size() % 2 != 0) {
        Log::Error("Tween arguments must come in pairs of a key and a value");
        return std::nullopt;
    }
    TweenArgs table;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        const auto* key = std::get_if<std::string>(&pairs[i]);
        if (!key) throw WrongArgumentType("A tween argument's key must be a text");
        table.Add(*key, pairs[i + 1]);
    }
    return table;
}

// Builds a new table with lower-case keys and with int and double values as float, so later code
// can ask for float alone. An entry {"Duration", 2} becomes {"duration", 2.0f}.
TweenArgs Tween::NormaliseArgs(const TweenArgs& table) {
    TweenArgs cleaned;
    for (const auto& [key, value] : table.GetEntries()) {
        TweenValue clean = value;
        // An empty value stops the call here. The calls normalise before they touch the object, so
        // nothing has been changed or attached by then.
        if (std::holds_alternative<std::monostate>(value)) ThrowNullReference();
        // This covers all whole numbers in the table, whatever their key. A float holds them
        // exactly up to 16777216; above that, neighbouring numbers can merge.
        if (const int* whole = std::get_if<int>(&value)) clean = static_cast<float>(*whole);
        if (const double* wide = std::get_if<double>(&value)) clean = static_cast<float>(*wide);
        cleaned.Add(Strings::ToLower(key), std::move(clean));
    }
    return cleaned;
}

// The last step of every launch. It fills in an id and a target only where the table has none, so
// values given by the caller stay.
void Tween::AttachTween(GameObject& object, TweenArgs table) {
    if (!table.Has(TweenKey::tweenId)) table.Set(TweenKey::tweenId, NewUniqueId());
    if (!table.Has(TweenKey::targetObject)) table.Set(TweenKey::targetObject, Ref<GameObject>(object));
    // The list and the component share this one table through the pointer, so a change made
    // through either is seen by both.
    auto shared = std::make_shared<TweenArgs>(std::move(table));
    // The newest tween goes to the front. The table is listed before the component is added, so it
    // can already be found there when the component begins.
    runningTweens.insert(runningTweens.begin(), shared);
    // The component runs the table it is given, whatever object the table names.
    object.AddComponent(std::make_unique<Tween>(std::move(shared)));
}

std::string Tween::NewUniqueId() {
    return Guid::NewGuid().ToString();
}

void Tween::ValueTo(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    // All three entries are required. Without them the call logs and returns, and no tween is
    // started.
    if (!cleaned.Has(TweenKey::updateMessage) || !cleaned.Has(TweenKey::from) || !cleaned.Has(TweenKey::to)) {
        Log::Error("A value tween needs a start value, an end value and an update message");
        return;
    }
    // The type of the start value picks the variant. A whole number such as 0 has already become a
    // float, so it takes the float variant.
    const TweenValue& from = *cleaned.FindValue(TweenKey::from);
    std::string_view variant;
    if (std::holds_alternative<Vector2>(from)) variant = TweenText::vector2Value;
    if (std::holds_alternative<Vector3>(from)) variant = TweenText::vector3Value;
    if (std::holds_alternative<Rect>(from)) variant = TweenText::rectValue;
    if (std::holds_alternative<float>(from)) variant = TweenText::floatValue;
    if (std::holds_alternative<Color>(from)) variant = TweenText::colourValue;
    // Still empty when none of the five types matched, for example with a text as the start value.
    if (variant.empty()) {
        Log::Error("A value tween cannot run over values of that type");
        return;
    }
    Label(cleaned, TweenKind::Value, variant, EaseRule::LinearIfNone);
    AttachTween(object, std::move(cleaned));
}

void Tween::FadeTo(GameObject& object, const TweenArgs& table) {
    // A fade is a colour tween that carries an alpha, so it also reaches the children and runs
    // linearly by default.
    ColourTo(object, table);
}
void Tween::FadeTo(GameObject& object, float alpha, float duration) {
    FadeTo(object, Pairs({{TweenKey::alpha, alpha}, {TweenKey::duration, duration}}));
}

void Tween::ColourTo(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    // Children are started before the object itself. The parameter type of ForChildren selects the
    // table form of ColourTo, not the one taking a colour.
    ForChildren(object, cleaned, ColourTo);
    Launch(object, cleaned, TweenKind::Colour, TweenText::to, EaseRule::LinearIfNone);
}
void Tween::ColourTo(GameObject& object, Color colour, float duration) {
    ColourTo(object, Pairs({{TweenKey::colour, colour}, {TweenKey::duration, duration}}));
}

void Tween::CameraFadeTo(const TweenArgs& table) {
    if (GameObject* overlay = CameraFadeObjectOrError()) ColourTo(*overlay, table);
}
void Tween::CameraFadeTo(float amount, float duration) {
    // Checking here first means that a missing overlay is logged once and no table is built. The
    // table form looks the overlay up again.
    if (CameraFadeObjectOrError()) CameraFadeTo(Pairs({{TweenKey::amount, amount}, {TweenKey::duration, duration}}));
}

void Tween::AudioTo(GameObject& object, const TweenArgs& table) {
    Launch(object, table, TweenKind::Audio, TweenText::to, EaseRule::LinearIfNone);
}
void Tween::AudioTo(GameObject& object, float volume, float pitch, float duration) {
    AudioTo(object, Pairs({{TweenKey::volume, volume}, {TweenKey::pitch, pitch}, {TweenKey::duration, duration}}));
}

void Tween::SoundShot(GameObject& object, const TweenArgs& table) {
    // With no variant, Label writes only the kind, and the default Keep rule leaves the ease
    // alone.
    Launch(object, table, TweenKind::SoundShot, std::nullopt);
}
void Tween::SoundShot(GameObject& object, const AudioClip& clip, float delay) {
    SoundShot(object, Pairs({{TweenKey::audioClip, clip}, {TweenKey::delay, delay}}));
}

void Tween::LookTo(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    // A target given as a transform is turned into its present world position and angles. A plain
    // point stays under its own key. Unlike CopyTransform, this sets no scale.
    if (const TransformRef* target = cleaned.Find<TransformRef>(TweenKey::lookTarget)) {
        const Vector3 position = target->Get().GetPosition();
        const Vector3 angles = TransformSteps::WorldAngles(target->Get());
        cleaned.Set(TweenKey::position, position);
        cleaned.Set(TweenKey::rotation, angles);
    }
    Label(cleaned, TweenKind::Look, TweenText::to, EaseRule::Keep);
    AttachTween(object, std::move(cleaned));
}
void Tween::LookTo(GameObject& object, Vector3 point, float duration) {
    LookTo(object, Pairs({{TweenKey::lookTarget, point}, {TweenKey::duration, duration}}));
}

namespace {

/// The table form of a To call whose goal may be a transform.
void LaunchToward(GameObject& object, const TweenArgs& table, TweenKind kind, std::string_view goalKey) {
    // Cleaning comes first so that CopyTransform finds the goal key however the caller wrote its
    // letter case.
    TweenArgs cleaned = Tween::NormaliseArgs(table);
    CopyTransform(cleaned, goalKey);
    Label(cleaned, kind, TweenText::to, EaseRule::Keep);
    Tween::AttachTween(object, std::move(cleaned));
}

TweenArgs GoalAndDuration(std::string_view key, Vector3 goal, float duration) {
    return Pairs({{key, goal}, {TweenKey::duration, duration}});
}

}  // namespace

void Tween::MoveTo(GameObject& object, const TweenArgs& table) {
    LaunchToward(object, table, TweenKind::Move, TweenKey::position);
}
void Tween::MoveTo(GameObject& object, Vector3 position, float duration) {
    MoveTo(object, GoalAndDuration(TweenKey::position, position, duration));
}
void Tween::ScaleTo(GameObject& object, const TweenArgs& table) {
    LaunchToward(object, table, TweenKind::Scale, TweenKey::scale);
}
void Tween::ScaleTo(GameObject& object, Vector3 scale, float duration) {
    ScaleTo(object, GoalAndDuration(TweenKey::scale, scale, duration));
}
void Tween::RotateTo(GameObject& object, const TweenArgs& table) {
    LaunchToward(object, table, TweenKind::Rotate, TweenKey::rotation);
}
void Tween::RotateTo(GameObject& object, Vector3 rotation, float duration) {
    RotateTo(object, GoalAndDuration(TweenKey::rotation, rotation, duration));
}

// The calls by an amount differ only in kind, variant and ease.
#define UNDERCUT_AMOUNT_CALL(Name, Kind, Variant, Ease)                    \
    void Tween::Name(GameObject& object, const TweenArgs& table) {         \
        Launch(object, table, TweenKind::Kind, Variant, EaseRule::Ease);   \
    }                                                                      \
    void Tween::Name(GameObject& object, Vector3 amount, float duration) { \
        Name(object, GoalAndDuration(TweenKey::amount, amount, duration)); \
    }
// Each line defines two overloads, and the vector form calls the table form. Shake and punch use
// the same three variants and are told apart by kind; only the punch lines overwrite an ease from
// the caller.
UNDERCUT_AMOUNT_CALL(MoveAdd, Move, TweenText::add, Keep)
UNDERCUT_AMOUNT_CALL(MoveBy, Move, TweenText::by, Keep)
UNDERCUT_AMOUNT_CALL(ScaleAdd, Scale, TweenText::add, Keep)
UNDERCUT_AMOUNT_CALL(ScaleBy, Scale, TweenText::by, Keep)
UNDERCUT_AMOUNT_CALL(RotateAdd, Rotate, TweenText::add, Keep)
UNDERCUT_AMOUNT_CALL(RotateBy, Rotate, TweenText::by, Keep)
UNDERCUT_AMOUNT_CALL(ShakePosition, Shake, TweenText::position, Keep)
UNDERCUT_AMOUNT_CALL(ShakeScale, Shake, TweenText::scale, Keep)
UNDERCUT_AMOUNT_CALL(ShakeRotation, Shake, TweenText::rotation, Keep)
UNDERCUT_AMOUNT_CALL(PunchPosition, Punch, TweenText::position, Punch)
UNDERCUT_AMOUNT_CALL(PunchRotation, Punch, TweenText::rotation, Punch)
UNDERCUT_AMOUNT_CALL(PunchScale, Punch, TweenText::scale, Punch)
#undef UNDERCUT_AMOUNT_CALL

void Tween::Prewarm(GameObject& object) {
    // Sends a zero amount and zero duration through the full launch path, so the object really
    // does get a table in the list and a component.
    MoveBy(object, Vector3::Zero, 0);
}

void Tween::ColourFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    // This must run while the table still holds the caller's start colour. Further down, the
    // colour entry becomes this object's own current colour, which would be wrong for the
    // children.
    ForChildren(object, cleaned, ColourFrom);
    // Read before anything is written to the object, because this colour is the goal of the tween.
    const Color current = ColourHolder::ReadMain(object);
    Color start = current;
    // A whole colour wins over single channels. Without one, each missing channel keeps its
    // current value.
    if (cleaned.Has(TweenKey::colour)) {
        start = cleaned.Get<Color>(TweenKey::colour);
    } else {
        start.r = cleaned.GetOr(TweenKey::red, start.r);
        start.g = cleaned.GetOr(TweenKey::green, start.g);
        start.b = cleaned.GetOr(TweenKey::blue, start.b);
        start.a = cleaned.GetOr(TweenKey::alphaChannel, start.a);
    }
    // The start alpha, which the colour tween would otherwise take for its goal.
    for (std::string_view key : {TweenKey::amount, TweenKey::alpha}) {
        // The first key found wins, with amount asked before alpha, and it also overrides the
        // alpha of a whole colour. With a current alpha of 1 and a given alpha of 0, the object
        // starts at 0, the key is removed, and the tween returns to 1.
        if (!cleaned.Has(key)) continue;
        start.a = cleaned.Get<float>(key);
        cleaned.Erase(key);
        break;
    }
    ColourHolder::WriteMain(object, start);
    // Start and goal change places: the object now shows the start, and the table leads back to
    // the earlier colour.
    cleaned.Set(TweenKey::colour, current);
    Label(cleaned, TweenKind::Colour, TweenText::to, EaseRule::LinearIfNone);
    AttachTween(object, std::move(cleaned));
}
void Tween::ColourFrom(GameObject& object, Color colour, float duration) {
    ColourFrom(object, Pairs({{TweenKey::colour, colour}, {TweenKey::duration, duration}}));
}

void Tween::FadeFrom(GameObject& object, const TweenArgs& table) {
    // With only an alpha in the table, ColourFrom keeps red, green and blue as they are.
    ColourFrom(object, table);
}
void Tween::FadeFrom(GameObject& object, float alpha, float duration) {
    FadeFrom(object, Pairs({{TweenKey::alpha, alpha}, {TweenKey::duration, duration}}));
}

void Tween::CameraFadeFrom(const TweenArgs& table) {
    if (GameObject* overlay = CameraFadeObjectOrError()) ColourFrom(*overlay, table);
}
void Tween::CameraFadeFrom(float amount, float duration) {
    if (CameraFadeObjectOrError()) {
        // ColourFrom takes the amount as the start alpha, so the overlay begins there and goes
        // back to the alpha it has now.
        CameraFadeFrom(Pairs({{TweenKey::amount, amount}, {TweenKey::duration, duration}}));
    }
}

void Tween::AudioFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    // A source named in the table is used instead of the object's own component.
    AudioSource* source = cleaned.Has(TweenKey::audioSource)
                              ? cleaned.Get<Ref<AudioSource>>(TweenKey::audioSource).Get()
                              : object.GetComponent<AudioSource>();
    if (!source) {
        Log::Error("An audio tween of ", object.GetPath(), " has no audio source");
        return;
    }
    // Both values are saved before either is changed, since they become the goal. With a volume of
    // 0.8 and a given 0, the source is set to 0 and the tween leads back to 0.8.
    const float volume = source->GetVolume();
    const float pitch = source->pitch;
    source->SetVolume(cleaned.GetOr(TweenKey::volume, volume));
    // A pitch that is not given falls back to the current one, so start and goal are equal and it
    // stays put.
    source->pitch = cleaned.GetOr(TweenKey::pitch, pitch);
    cleaned.Set(TweenKey::volume, volume);
    cleaned.Set(TweenKey::pitch, pitch);
    Label(cleaned, TweenKind::Audio, TweenText::to, EaseRule::LinearIfNone);
    AttachTween(object, std::move(cleaned));
}
void Tween::AudioFrom(GameObject& object, float volume, float pitch, float duration) {
    AudioFrom(object, Pairs({{TweenKey::volume, volume}, {TweenKey::pitch, pitch}, {TweenKey::duration, duration}}));
}

void Tween::LookFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    // Taken before the turn below, because these angles are where the tween has to end.
    const Vector3 angles = TransformSteps::WorldAngles(transform);
    const TweenValue* target = cleaned.FindValue(TweenKey::lookTarget);
    // A look target is required. The check comes before the object is turned, so a failed call
    // leaves its rotation alone.
    if (!target) ThrowNullReference();
    const Vector3 up = cleaned.GetOr(TweenKey::upVector, TweenDefaults::Get().lookUpVector);
    TransformSteps::TurnToward(transform, *target, up);
    if (cleaned.Has(TweenKey::lookAxis)) {
        // Normalising lower-cases keys but not values, so this text has to match the axis name
        // exactly. Any other text keeps the full turn.
        const std::string& axis = cleaned.Get<std::string>(TweenKey::lookAxis);
        const Vector3 turned = TransformSteps::WorldAngles(transform);
        // Only the named axis keeps its turned angle. With (10, 20, 30) before and (40, 50, 60)
        // after the turn, the y axis gives (10, 50, 30).
        Vector3 kept = turned;
        if (axis == TweenKey::x) kept = {turned.x, angles.y, angles.z};
        if (axis == TweenKey::y) kept = {angles.x, turned.y, angles.z};
        if (axis == TweenKey::z) kept = {angles.x, angles.y, turned.z};
        transform.SetRotation(Quaternion::Euler(kept));
    }
    cleaned.Set(TweenKey::rotation, angles);
    // The goal is now a fixed set of angles, so this runs as a rotation and not as a look.
    Label(cleaned, TweenKind::Rotate, TweenText::to, EaseRule::Keep);
    AttachTween(object, std::move(cleaned));
}
void Tween::LookFrom(GameObject& object, Vector3 point, float duration) {
    LookFrom(object, GoalAndDuration(TweenKey::lookTarget, point, duration));
}

void Tween::MoveFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    const bool local = UseLocal(cleaned);
    // Read in the same space that `place` writes to, so that start and goal can be compared.
    const Vector3 current = local ? transform.localPosition : transform.GetPosition();
    const auto place = [&](Vector3 position) {
        if (local) {
            transform.localPosition = position;
        } else {
            transform.SetPosition(position);
        }
    };
    // A path takes precedence over a position. Its nodes may be points or transforms, and
    // transforms are replaced by their present world positions.
    if (cleaned.Has(TweenKey::path)) {
        std::vector<Vector3> nodes;
        if (const auto* points = cleaned.Find<std::vector<Vector3>>(TweenKey::path)) {
            nodes = *points;
        } else {
            for (const TransformRef& node : cleaned.Get<std::vector<TransformRef>>(TweenKey::path)) {
                nodes.push_back(node.Get().GetPosition());
            }
        }
        // Thrown before the object is moved. It also guards the calls to back() and front() below,
        // which need at least one node.
        if (nodes.empty()) throw std::out_of_range("A path move needs nodes");
        // The current position is added as the last node unless the path already ends at the
        // object. Without it the tween would stop at the last given node.
        if (!Vector3::Approximately(nodes.back(), transform.GetPosition())) nodes.push_back(current);
        // Has to come before the nodes are moved into the table, which leaves this vector without
        // them.
        place(nodes.front());
        cleaned.Set(TweenKey::path, std::move(nodes));
    } else {
        // With x = 0 and the object at (4, 1, 2), it is put at (0, 1, 2) and the goal becomes (4,
        // 1, 2).
        place(GoalOf(cleaned, TweenKey::position, current, WorldPositionOf));
        cleaned.Set(TweenKey::position, current);
    }
    Label(cleaned, TweenKind::Move, TweenText::to, EaseRule::Keep);
    AttachTween(object, std::move(cleaned));
}
void Tween::MoveFrom(GameObject& object, Vector3 position, float duration) {
    MoveFrom(object, GoalAndDuration(TweenKey::position, position, duration));
}

void Tween::ScaleFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    // Saved first, since the next line overwrites the scale that the tween must return to.
    const Vector3 current = object.transform.localScale;
    object.transform.localScale = GoalOf(cleaned, TweenKey::scale, current, LocalScaleOf);
    cleaned.Set(TweenKey::scale, current);
    Label(cleaned, TweenKind::Scale, TweenText::to, EaseRule::Keep);
    AttachTween(object, std::move(cleaned));
}
void Tween::ScaleFrom(GameObject& object, Vector3 scale, float duration) {
    ScaleFrom(object, GoalAndDuration(TweenKey::scale, scale, duration));
}

void Tween::RotateFrom(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    const bool local = UseLocal(cleaned);
    const Vector3 current = local ? transform.localRotation.EulerAngles() : TransformSteps::WorldAngles(transform);
    // The goal is worked out in Euler angles so that single axes can be replaced: from (0, 90, 0)
    // with x = 45, the start is (45, 90, 0). Only then is it made a quaternion.
    const Quaternion start =
        Quaternion::Euler(GoalOf(cleaned, TweenKey::rotation, current, TransformSteps::WorldAngles));
    if (local) {
        transform.localRotation = start;
    } else {
        transform.SetRotation(start);
    }
    // The earlier angles become the goal, in the same space as the start that was just written.
    cleaned.Set(TweenKey::rotation, current);
    Label(cleaned, TweenKind::Rotate, TweenText::to, EaseRule::Keep);
    AttachTween(object, std::move(cleaned));
}
void Tween::RotateFrom(GameObject& object, Vector3 rotation, float duration) {
    RotateFrom(object, GoalAndDuration(TweenKey::rotation, rotation, duration));
}

}  // namespace undercut
