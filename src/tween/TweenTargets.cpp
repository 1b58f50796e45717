/*
 * Prepares a tween's start and end values once and then applies the value for the current
 * progress. PrepareTargets picks a table row by kind and variant, runs its preparer and, if that
 * succeeds, binds the row's applier. The two share slot vectors: mostly slot 0 holds the start, 1
 * the end or the jolt's amount, and 2 the current value, with further slots for the last step
 * applied or the starting angles; a path move keeps its control points there instead. Appliers for
 * position and rotation note the old state first, so that a physics body can be handed the move.
 */
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rigidbody.h"
#include "tween/ColourHolder.h"
#include "tween/TransformSteps.h"
#include "tween/Tween.h"

namespace undercut {
using namespace TransformSteps;

namespace {

// One call for the numbers and vectors that a speed can be measured over; a plain float has no
// Distance of its own.
template <class T>
float Distance(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>) {
        return std::fabs(b - a);
    } else {
        return T::Distance(a, b);
    }
}

// Replaces each end angle by the equal one nearest to the start, so that easing straight between
// the two does not take the long way round.
Vector3 ShortestAngles(Vector3 start, Vector3 end) {
    return {Tween::ShortestAngleLerp(start.x, end.x, 1), Tween::ShortestAngleLerp(start.y, end.y, 1),
            Tween::ShortestAngleLerp(start.z, end.z, 1)};
}

/// Keeps only the look axis's own angle of `turned`, the others as they were.
Vector3 KeepLookAxis(const TweenArgs& args, Vector3 start, Vector3 turned) {
    // Without a look axis, or with a text that names none of the three, the whole turn is kept.
    if (!args.Has(TweenKey::lookAxis)) return turned;
    const std::string& axis = args.Get<std::string>(TweenKey::lookAxis);
    if (axis == TweenKey::x) return {turned.x, start.y, start.z};
    if (axis == TweenKey::y) return {start.x, turned.y, start.z};
    if (axis == TweenKey::z) return {start.x, start.y, turned.z};
    return turned;
}

// A negative amount gives the mirror image of the positive curve.
float PunchAxis(float amount, float progress) {
    if (amount > 0) return Tween::PunchCurve(amount, progress);
    if (amount < 0) return -Tween::PunchCurve(-amount, progress);
    return 0;
}

// The random reach shrinks evenly to nothing: an amount of 2 swings within 1.5 either way at
// progress 0.25 and gives 0 at progress 1, so a shake ends where it began.
float ShakeAxis(float amount, float progress) {
    const float reach = amount * (1 - progress);
    return Random::Range(-reach, reach);
}

}  // namespace

// A sine with a period of 0.3, dying away by a factor of 1024 over the whole run. For amplitude 1
// the first peak is near 0.59, at about t 0.07.
float Tween::PunchCurve(float amplitude, float t) {
    // The formula still leaves about 0.0008 of the amplitude at 1; the exact zero brings the
    // target back to its start.
    if (t == 0 || t == 1) return 0;
    return amplitude * std::exp2(-10 * t) * std::sin(Math::TwoPi * t / 0.3f);
}

// The result may lie outside 0 to 360: from 350 to 10 the difference is -340, so t 1 gives 370,
// and from 10 to 350 it gives -10. One turn at most is taken off: 0 to 720 still ends at 360. A
// difference of exactly 180 is left as it is.
float Tween::ShortestAngleLerp(float start, float end, float t) {
    const float d = end - start;
    if (d < -180) return start + (360 - start + end) * t;
    if (d > 180) return start - (360 - end + start) * t;
    return start + d * t;
}

// The larger types below ease each component through this one, all at the same progress. A curve
// that overshoots carries the result past the end value.
template <>
float Tween::Eased(const float& start, const float& end) const {
    return easeCurve(start, end, progress);
}
template <>
Vector2 Tween::Eased(const Vector2& start, const Vector2& end) const {
    return {Eased(start.x, end.x), Eased(start.y, end.y)};
}
template <>
Vector3 Tween::Eased(const Vector3& start, const Vector3& end) const {
    return {Eased(start.x, end.x), Eased(start.y, end.y), Eased(start.z, end.z)};
}
template <>
Color Tween::Eased(const Color& start, const Color& end) const {
    return {Eased(start.r, end.r), Eased(start.g, end.g), Eased(start.b, end.b), Eased(start.a, end.a)};
}
template <>
Rect Tween::Eased(const Rect& start, const Rect& end) const {
    return {Eased(start.x, end.x), Eased(start.y, end.y), Eased(start.width, end.width),
            Eased(start.height, end.height)};
}

// One row of the table: which tweens it serves, and the preparer and applier that belong together.
// The preparer must fill the slots that its applier reads.
struct Tween::Dispatch {
    TweenKind kind;
    std::string_view variant;  // Empty for any.
    // Looked at only in rows that name a variant.
    bool needsPath;
    Preparer prepare;
    Member apply;
};

// Leaves the applier unset when no row fits or the preparer returns false.
void Tween::PrepareTargets() {
    // In the order the variants are tried; the first match wins.
    static const Dispatch table[] = {
        {TweenKind::Value, TweenText::floatValue, false, &Tween::PrepareValue<float>, &Tween::ApplyValue<float>},
        {TweenKind::Value, TweenText::vector2Value, false, &Tween::PrepareValue<Vector2>, &Tween::ApplyValue<Vector2>},
        {TweenKind::Value, TweenText::vector3Value, false, &Tween::PrepareValue<Vector3>, &Tween::ApplyValue<Vector3>},
        {TweenKind::Value, TweenText::colourValue, false, &Tween::PrepareValue<Color>, &Tween::ApplyValue<Color>},
        {TweenKind::Value, TweenText::rectValue, false, &Tween::PrepareValue<Rect>, &Tween::ApplyValue<Rect>},
        {TweenKind::Colour, TweenText::to, false, &Tween::PrepareColour, &Tween::ApplyColour},
        {TweenKind::Audio, TweenText::to, false, &Tween::PrepareAudio, &Tween::ApplyAudio},
        {TweenKind::Move, TweenText::to, true, &Tween::PreparePathMove, &Tween::ApplyPathMove},
        {TweenKind::Move, TweenText::to, false, &Tween::PrepareMoveTo, &Tween::ApplyMoveTo},
        {TweenKind::Move, TweenText::by, false, &Tween::PrepareMoveBy, &Tween::ApplyMoveBy},
        {TweenKind::Move, TweenText::add, false, &Tween::PrepareMoveBy, &Tween::ApplyMoveBy},
        {TweenKind::Scale, TweenText::to, false, &Tween::PrepareScaleTo, &Tween::ApplyScale},
        {TweenKind::Scale, TweenText::by, false, &Tween::PrepareScaleBy, &Tween::ApplyScale},
        {TweenKind::Scale, TweenText::add, false, &Tween::PrepareScaleAdd, &Tween::ApplyScale},
        {TweenKind::Rotate, TweenText::to, false, &Tween::PrepareRotateTo, &Tween::ApplyRotateTo},
        {TweenKind::Rotate, TweenText::add, false, &Tween::PrepareRotateAdd, &Tween::ApplyRotateBy},
        {TweenKind::Rotate, TweenText::by, false, &Tween::PrepareRotateBy, &Tween::ApplyRotateBy},
        {TweenKind::Shake, TweenText::position, false, &Tween::PrepareShakePosition, &Tween::ApplyShakePosition},
        {TweenKind::Shake, TweenText::scale, false, &Tween::PrepareShakeScale, &Tween::ApplyShakeScale},
        {TweenKind::Shake, TweenText::rotation, false, &Tween::PrepareShakeRotation, &Tween::ApplyShakeRotation},
        {TweenKind::Punch, TweenText::position, false, &Tween::PreparePunchPosition, &Tween::ApplyPunchPosition},
        {TweenKind::Punch, TweenText::rotation, false, &Tween::PreparePunchRotation, &Tween::ApplyPunchRotation},
        {TweenKind::Punch, TweenText::scale, false, &Tween::PreparePunchScale, &Tween::ApplyPunchScale},
        {TweenKind::Look, TweenText::to, false, &Tween::PrepareLook, &Tween::ApplyLook},
        {TweenKind::SoundShot, {}, false, &Tween::PrepareSoundShot, &Tween::ApplySoundShot},
    };
    const bool hasPath = args->Has(TweenKey::path);
    // The path row has to stand before the plain move row, which would also match a move that has
    // a path.
    for (const Dispatch& row : table) {
        if (!IsKind(row.kind)) continue;
        if (!row.variant.empty() && (row.variant != variant || (row.needsPath && !hasPath))) continue;
        // The applier calls back through this very object, so the tween must stay at its address
        // for as long as the applier may run.
        if ((this->*row.prepare)()) applier = [this, apply = row.apply] { (this->*apply)(); };
        return;
    }
}

// A given speed replaces the duration: a distance of 10 at speed 4 takes 2.5. Preparers call this
// last, once both ends are known.
void Tween::ApplySpeed(float distance) {
    if (args->Has(TweenKey::speed)) duration = distance / args->Get<float>(TweenKey::speed);
}

// Axes that are not given keep what the vector already holds, so callers put the starting value
// there first. With y alone given as 5, Replace turns (1, 2, 3) into (1, 5, 3) and Plus into (1,
// 7, 3).
void Tween::ReadAxes(Vector3& vector, const std::function<float(float, float)>& combine) const {
    const std::string_view keys[] = {TweenKey::x, TweenKey::y, TweenKey::z};
    for (int axis = 0; axis < 3; ++axis) {
        if (args->Has(keys[axis])) vector[axis] = combine(vector[axis], args->Get<float>(keys[axis]));
    }
}

namespace {

float Replace(float, float given) {
    return given;
}
float Plus(float current, float given) {
    return current + given;
}
float Times(float current, float given) {
    return current * given;
}

}  // namespace

// Reads in the space that SetPosition writes, so a value taken here can be written back without a
// jump.
Vector3 Tween::Position() const {
    const Transform& transform = GetTransform();
    return useLocal ? transform.localPosition : transform.GetPosition();
}

void Tween::SetPosition(Vector3 position) {
    Transform& transform = GetTransform();
    if (useLocal) {
        transform.localPosition = position;
    } else {
        transform.SetPosition(position);
    }
}

// The counterpart of SetAngles: local or world angles by the same flag.
Vector3 Tween::Angles() const {
    const Transform& transform = GetTransform();
    return useLocal ? transform.localRotation.EulerAngles() : WorldAngles(transform);
}

void Tween::SetAngles(Vector3 angles) {
    Transform& transform = GetTransform();
    if (useLocal) {
        transform.localRotation = Quaternion::Euler(angles);
    } else {
        SetWorldAngles(transform, angles);
    }
}

// Null outside the physics step as well as for an object without a body; callers then leave the
// transform as they wrote it.
Rigidbody* Tween::PhysicsBody() {
    return physicsStep ? GetComponent<Rigidbody>() : nullptr;
}

// Call after the transform has been moved, with positionBeforeUpdate already holding the old world
// position. With a body, the move is undone and requested from the body instead.
void Tween::HandOverPosition() {
    Transform& transform = GetTransform();
    positionAfterUpdate = transform.GetPosition();
    Rigidbody* body = PhysicsBody();
    if (!body) return;
    // Put back first, so that the body starts from the old place and makes the move itself.
    transform.SetPosition(positionBeforeUpdate);
    body->MovePosition(positionAfterUpdate);
}

// The same exchange for rotation. The two position fields hold world Euler angles here, so the
// applier must have stored angles, not a position, in positionBeforeUpdate.
void Tween::HandOverRotation() {
    Transform& transform = GetTransform();
    positionAfterUpdate = WorldAngles(transform);
    Rigidbody* body = PhysicsBody();
    if (!body) return;
    SetWorldAngles(transform, positionBeforeUpdate);
    body->MoveRotation(Quaternion::Euler(positionAfterUpdate));
}

namespace {

// Picks the member vector by type at compile time. Color has no branch because both callers keep
// colours in their own rows.
template <class T>
std::vector<T>& ValueSlots(std::vector<float>& floats, std::vector<Vector2>& vectors2, std::vector<Vector3>& vectors,
                           std::vector<Rect>& rects) {
    if constexpr (std::is_same_v<T, float>) return floats;
    if constexpr (std::is_same_v<T, Vector2>) return vectors2;
    if constexpr (std::is_same_v<T, Vector3>) return vectors;
    if constexpr (std::is_same_v<T, Rect>) return rects;
}

}  // namespace

// Slot 2 starts as the from value, so the current value is valid before the first update.
template <class T>
bool Tween::PrepareValue() {
    const T& from = args->Get<T>(TweenKey::from);
    const T& to = args->Get<T>(TweenKey::to);
    if constexpr (std::is_same_v<T, Color>) {
        colours.assign(1, {from, to, from});
    } else {
        ValueSlots<T>(floats, vectors2, vectors, rects).assign({from, to, from});
        // A speed has no effect on colours and rectangles; they keep the duration they have.
        if constexpr (!std::is_same_v<T, Rect>) ApplySpeed(Distance(from, to));
    }
    return true;
}

// Writes no scene object: the current value goes into the arguments, under updateArgument.
template <class T>
void Tween::ApplyValue() {
    // A reference, so that the write to slot 2 lands in the member. Colours keep their three slots
    // inside one row, the other types directly in the vector.
    auto& slots = [this]() -> auto& {
        if constexpr (std::is_same_v<T, Color>) {
            return colours.front();
        } else {
            return ValueSlots<T>(floats, vectors2, vectors, rects);
        }
    }
    ();
    slots[2] = Eased(slots[0], slots[1]);
    // The last update carries the end value itself, whatever the curve gives at 1.
    args->Set(TweenKey::updateArgument, progress == 1 ? slots[1] : slots[2]);
}

// Makes one row of start, end and current for each colour read from the object, since it may have
// several.
bool Tween::PrepareColour() {
    const std::vector<Color> start = ColourHolder::Read(GetGameObject(), NameOf(colourProperty));
    colours.clear();
    for (Color colour : start) {
        Color end = colour;
        if (args->Has(TweenKey::colour)) {
            // A whole colour rules out the single channels; otherwise channels that are not given
            // stay as they were.
            end = args->Get<Color>(TweenKey::colour);
        } else {
            end.r = args->GetOr(TweenKey::red, end.r);
            end.g = args->GetOr(TweenKey::green, end.g);
            end.b = args->GetOr(TweenKey::blue, end.b);
            end.a = args->GetOr(TweenKey::alphaChannel, end.a);
        }
        // Comes after the colour so that it overrides its alpha: red with alpha 1 and an alpha
        // argument of 0.5 ends at 0.5. Amount wins over alpha if both are given.
        if (args->Has(TweenKey::amount)) {
            end.a = args->Get<float>(TweenKey::amount);
        } else if (args->Has(TweenKey::alpha)) {
            end.a = args->Get<float>(TweenKey::alpha);
        }
        colours.push_back({colour, end, colour});
    }
    return true;
}

// Collects the rows in the order PrepareColour read them and writes them back together.
void Tween::ApplyColour() {
    std::vector<Color> rows;
    for (auto& row : colours) {
        row[2] = Eased(row[0], row[1]);
        rows.push_back(progress == 1 ? row[1] : row[2]);
    }
    ColourHolder::Write(GetGameObject(), NameOf(colourProperty), rows);
}

// Volume travels in x and pitch in y, which lets both ease as one vector. A source given in the
// arguments is preferred to the object's own component.
bool Tween::PrepareAudio() {
    vectors2.assign(3, {});
    audioSource = args->Has(TweenKey::audioSource) ? args->Get<Ref<AudioSource>>(TweenKey::audioSource)
                                                   : Ref<AudioSource>(GetComponent<AudioSource>());
    if (!audioSource) {
        Log::Error("An audio tween of ", GetGameObject().GetPath(), " has no audio source");
        // Returning false as well keeps PrepareTargets from binding an applier to the disposed
        // tween.
        Dispose();
        return false;
    }
    // Both ends start from the present state, so a volume or pitch that is not given does not
    // change.
    vectors2[0] = vectors2[1] = {audioSource->GetVolume(), audioSource->pitch};
    vectors2[1].x = args->GetOr(TweenKey::volume, vectors2[1].x);
    vectors2[1].y = args->GetOr(TweenKey::pitch, vectors2[1].y);
    return true;
}

void Tween::ApplyAudio() {
    vectors2[2] = Eased(vectors2[0], vectors2[1]);
    const Vector2 now = progress == 1 ? vectors2[1] : vectors2[2];
    if (!audioSource) return;  // It went with its object.
    audioSource->SetVolume(now.x);
    audioSource->pitch = now.y;
}

// Unlike PrepareAudio, this adds a source to the object if it has none, so a missing one is no
// error.
bool Tween::PrepareSoundShot() {
    audioSource = args->Has(TweenKey::audioSource)
                      ? args->Get<Ref<AudioSource>>(TweenKey::audioSource)
                      : Ref<AudioSource>(&GetGameObject().GetOrAddComponent<AudioSource>());
    AudioSource& source = *audioSource;
    const AudioClip& clip = args->Get<AudioClip>(TweenKey::audioClip);
    source.clip = clip.path;
    source.loop = false;
    if (args->Has(TweenKey::pitch)) source.pitch = args->Get<float>(TweenKey::pitch);
    if (args->Has(TweenKey::volume)) source.SetVolume(args->Get<float>(TweenKey::volume));
    // Read after the pitch has been set, because pitch changes the playing time: a clip of length
    // 3 at pitch 1.5 lasts 2.
    duration = clip.length / source.pitch;
    return true;
}

// The target may be a transform, a point or single axes. A transform's position is read once here,
// so the move does not follow it afterwards.
bool Tween::PrepareMoveTo() {
    vectors.assign(3, Position());
    if (const TweenValue* position = args->FindValue(TweenKey::position)) {
        if (const auto* target = std::get_if<TransformRef>(position)) vectors[1] = target->Get().GetPosition();
        if (const auto* point = std::get_if<Vector3>(position)) vectors[1] = *point;
    } else {
        ReadAxes(vectors[1], Replace);
    }
    // The destination becomes the look target, set before the first update.
    if (args->GetOr(TweenKey::faceAlongPath, false)) args->Set(TweenKey::lookTarget, vectors[1]);
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// The old position is stored in world space, whatever space the tween writes, because
// HandOverPosition puts it back as such.
void Tween::ApplyMoveTo() {
    positionBeforeUpdate = GetTransform().GetPosition();
    vectors[2] = Eased(vectors[0], vectors[1]);
    SetPosition(progress == 1 ? vectors[1] : vectors[2]);
    HandOverPosition();
}

// Slot 3 is the part already applied and begins at the start position, so the first step is
// measured from there. Slot 4 keeps the starting angles for ApplyMoveBy.
bool Tween::PrepareMoveBy() {
    vectors.assign(6, GetTransform().GetPosition());
    vectors[4] = WorldAngles(GetTransform());
    if (args->Has(TweenKey::amount)) {
        vectors[1] = vectors[0] + args->Get<Vector3>(TweenKey::amount);
    } else {
        ReadAxes(vectors[1], Plus);
    }
    if (args->GetOr(TweenKey::faceAlongPath, false)) args->Set(TweenKey::lookTarget, vectors[1]);
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// Adds steps rather than setting a position: if the eased value goes from 0 to 4 and then to 7,
// the object moves by 4 and then by 3. Moves made by others in between are kept.
void Tween::ApplyMoveBy() {
    Transform& transform = GetTransform();
    positionBeforeUpdate = transform.GetPosition();
    // The steps are taken along the axes the object had at the start, wherever it looks now.
    const bool looking = args->Has(TweenKey::lookTarget);
    const Vector3 facing = WorldAngles(transform);
    if (looking) SetWorldAngles(transform, vectors[4]);
    vectors[2] = Eased(vectors[0], vectors[1]);
    Translate(transform, vectors[2] - vectors[3], space);
    vectors[3] = vectors[2];
    // The current facing returns once the step is taken, so that the look is not lost.
    if (looking) SetWorldAngles(transform, facing);
    HandOverPosition();
}

// Accepts points or transforms and turns both into positions once, at the start.
bool Tween::PreparePathMove() {
    std::vector<Vector3> nodes;
    if (const auto* points = args->Find<std::vector<Vector3>>(TweenKey::path)) {
        nodes = *points;
    } else {
        for (const TransformRef& node : args->Get<std::vector<TransformRef>>(TweenKey::path)) {
            nodes.push_back(node.Get().GetPosition());
        }
    }
    // Counts the given nodes, before the object's own position may be added: a single node is
    // refused even if the object stands elsewhere.
    if (nodes.size() < 2) {
        Log::Error("A path move of ", GetGameObject().GetPath(), " needs two nodes or more");
        Dispose();
        return false;
    }
    const Vector3 here = GetTransform().GetPosition();
    // An object away from the first node gets its own place as an extra first node, unless
    // startOnPath is false; without that node it jumps to the path. A closed path entered this way
    // no longer begins and ends at the same point, so it is extended as an open one.
    if (!Vector3::Approximately(here, nodes.front()) && args->GetOr(TweenKey::startOnPath, true)) {
        nodes.insert(nodes.begin(), here);
    }
    // The applier reads these every frame: one of the wrong type stops the move here, not at each step.
    static_cast<void>(args->GetOr(TweenKey::faceAlongPath, false));
    static_cast<void>(args->GetOr(TweenKey::lookAhead, 0.0f));
    // Here vectors holds control points, not start, end and current. The path object takes its own
    // copy.
    vectors = ExtendPathNodes(nodes);
    path.emplace(vectors);
    if (args->Has(TweenKey::speed)) duration = MeasurePathLength(vectors) / args->Get<float>(TweenKey::speed);
    return true;
}

// Eases the fraction of the path rather than a position, so the curve shapes the pace and the
// spline the route.
void Tween::ApplyPathMove() {
    positionBeforeUpdate = GetTransform().GetPosition();
    // Clamped because curves may overshoot: an eased 1.1 stays at the last node instead of running
    // on past it.
    SetPosition(path->Interpolate(Math::Clamp01(easeCurve(0, 1, progress))));
    if (args->GetOr(TweenKey::faceAlongPath, false)) {
        const float ahead = args->GetOr(TweenKey::lookAhead, TweenDefaults::Get().pathLookAhead);
        // Looks ahead in progress, then eases: at progress 0.5 with 0.25 ahead the target is the
        // point for 0.75. Near the end it rests on the last node.
        const float t = Math::Clamp01(easeCurve(0, 1, std::min(1.0f, progress + ahead)));
        args->Set(TweenKey::lookTarget, path->Interpolate(t));
    }
    HandOverPosition();
}

// As with a move, the target is a transform, whose local scale is read once, a vector or single
// axes.
bool Tween::PrepareScaleTo() {
    vectors.assign(3, GetTransform().localScale);
    if (const TweenValue* scale = args->FindValue(TweenKey::scale)) {
        if (const auto* target = std::get_if<TransformRef>(scale)) vectors[1] = target->Get().localScale;
        if (const auto* size = std::get_if<Vector3>(scale)) vectors[1] = *size;
    } else {
        ReadAxes(vectors[1], Replace);
    }
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// The shared part of scaling by and adding; the function given decides which. From a scale of 2,
// an amount of 1.5 ends at 3 with Times and at 3.5 with Plus. Axes left out keep their scale
// either way.
bool Tween::PrepareScaleStep(float (*combine)(float current, float given)) {
    vectors.assign(3, GetTransform().localScale);
    if (args->Has(TweenKey::amount)) {
        const Vector3 amount = args->Get<Vector3>(TweenKey::amount);
        for (int axis = 0; axis < 3; ++axis) vectors[1][axis] = combine(vectors[1][axis], amount[axis]);
    } else {
        ReadAxes(vectors[1], combine);
    }
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

bool Tween::PrepareScaleBy() {
    return PrepareScaleStep(Times);
}

bool Tween::PrepareScaleAdd() {
    return PrepareScaleStep(Plus);
}

// Sets the scale outright, so changes others make to it meanwhile are overwritten. At progress 1
// the end value itself is written.
void Tween::ApplyScale() {
    vectors[2] = Eased(vectors[0], vectors[1]);
    GetTransform().localScale = progress == 1 ? vectors[1] : vectors[2];
}

// Reads the start through Angles, in the space SetAngles will write.
bool Tween::PrepareRotateTo() {
    vectors.assign(3, Angles());
    if (const TweenValue* rotation = args->FindValue(TweenKey::rotation)) {
        if (const auto* target = std::get_if<TransformRef>(rotation)) vectors[1] = WorldAngles(target->Get());
        if (const auto* angles = std::get_if<Vector3>(rotation)) vectors[1] = *angles;
    } else {
        ReadAxes(vectors[1], Replace);
    }
    // Must come before the speed is applied: from 350 to 10 the distance is then 20, not 340.
    vectors[1] = ShortestAngles(vectors[0], vectors[1]);
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// Adds degrees and does not shorten the way, so an amount of 720 makes two full turns. Slot 3
// starts at the starting angles, as the part already applied.
bool Tween::PrepareRotateAdd() {
    vectors.assign(5, WorldAngles(GetTransform()));
    if (args->Has(TweenKey::amount)) {
        vectors[1] += args->Get<Vector3>(TweenKey::amount);
    } else {
        ReadAxes(vectors[1], Plus);
    }
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// Amounts are whole turns here, not degrees: 0.25 adds 90.
bool Tween::PrepareRotateBy() {
    vectors.assign(4, WorldAngles(GetTransform()));
    if (args->Has(TweenKey::amount)) {
        vectors[1] += args->Get<Vector3>(TweenKey::amount) * 360;
    } else {
        ReadAxes(vectors[1], [](float current, float turns) { return current + turns * 360; });
    }
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// Stores world angles in positionBeforeUpdate, as HandOverRotation needs, even when the tween
// itself writes local ones.
void Tween::ApplyRotateTo() {
    positionBeforeUpdate = WorldAngles(GetTransform());
    vectors[2] = Eased(vectors[0], vectors[1]);
    SetAngles(progress == 1 ? vectors[1] : vectors[2]);
    HandOverRotation();
}

// Turns by the change since the last update, so that turns made by others stay. Serves both the
// add and the by variant, whose ends are in degrees by now.
void Tween::ApplyRotateBy() {
    Transform& transform = GetTransform();
    positionBeforeUpdate = WorldAngles(transform);
    vectors[2] = Eased(vectors[0], vectors[1]);
    Rotate(transform, vectors[2] - vectors[3], space);
    vectors[3] = vectors[2];
    HandOverRotation();
}

// Finds the end angles by really turning the transform to the target, reading the result and
// turning it back.
bool Tween::PrepareLook() {
    // Both ends in the space the applier writes.
    vectors.assign(3, Angles());
    const TweenValue* target = args->FindValue(TweenKey::lookTarget);
    if (!target) {
        Log::Error("A look tween of ", GetGameObject().GetPath(), " has no look target");
        Dispose();
        return false;
    }
    Transform& transform = GetTransform();
    // The local rotation is kept as a quaternion, so restoring it involves no conversion through
    // Euler angles.
    const Quaternion before = transform.localRotation;
    TurnToward(transform, *target, args->GetOr(TweenKey::upVector, TweenDefaults::Get().lookUpVector));
    vectors[1] = Angles();
    transform.localRotation = before;
    // The look axis is applied first, so axes that are held back have equal ends and add nothing
    // to the distance.
    vectors[1] = ShortestAngles(vectors[0], KeepLookAxis(*args, vectors[0], vectors[1]));
    ApplySpeed(Distance(vectors[0], vectors[1]));
    return true;
}

// Stays in the space PrepareLook measured in, since SetAngles and Angles follow the same flag.
void Tween::ApplyLook() {
    vectors[2] = Eased(vectors[0], vectors[1]);
    SetAngles(vectors[2]);
}

// Sets up shakes and punches: slot 0 the state at the start, 1 the amount, 2 the current offset.
// The remaining slots begin at zero, which is what a punch needs for its last offset. The length
// must cover the highest slot the applier uses, including anglesSlot.
bool Tween::PrepareJolt(std::size_t length, Vector3 state, std::optional<std::size_t> anglesSlot) {
    vectors.assign(length, {});
    vectors[0] = state;
    if (anglesSlot) vectors[*anglesSlot] = WorldAngles(GetTransform());
    if (args->Has(TweenKey::amount)) {
        vectors[1] = args->Get<Vector3>(TweenKey::amount);
    } else {
        // Slot 1 is still zero here, so an axis that is not given does not jolt.
        ReadAxes(vectors[1], Replace);
    }
    return true;
}

bool Tween::PrepareShakePosition() {
    // Recorded in the space it is written back in, so that a child does not jump.
    return PrepareJolt(4, Position(), 3);
}
bool Tween::PrepareShakeScale() {
    return PrepareJolt(3, GetTransform().localScale, std::nullopt);
}
bool Tween::PrepareShakeRotation() {
    return PrepareJolt(3, WorldAngles(GetTransform()), std::nullopt);
}
// Slot 3 holds the last offset, so the starting angles go to slot 4, not to 3 as in a position
// shake.
bool Tween::PreparePunchPosition() {
    return PrepareJolt(5, GetTransform().GetPosition(), 4);
}
// The fourth slot is the last offset, which ApplyPunchRotation subtracts; scale punches need none,
// as they start from slot 0 afresh.
bool Tween::PreparePunchRotation() {
    return PrepareJolt(4, WorldAngles(GetTransform()), std::nullopt);
}
bool Tween::PreparePunchScale() {
    return PrepareJolt(3, GetTransform().localScale, std::nullopt);
}

// Places the object at its start plus a new random offset, so the offsets do not add up, but moves
// made by others meanwhile are overwritten.
void Tween::ApplyShakePosition() {
    Transform& transform = GetTransform();
    // In the tween's own space, unlike the other position appliers. That is why the handover is
    // written out below: HandOverPosition would put this back as a world position.
    positionBeforeUpdate = Position();
    const bool looking = args->Has(TweenKey::lookTarget);
    const Vector3 facing = WorldAngles(transform);
    if (looking) SetWorldAngles(transform, vectors[3]);
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = ShakeAxis(vectors[1][axis], progress);
    SetPosition(vectors[0] + vectors[2]);
    if (looking) SetWorldAngles(transform, facing);
    positionAfterUpdate = transform.GetPosition();
    Rigidbody* body = PhysicsBody();
    if (!body) return;
    SetPosition(positionBeforeUpdate);
    // The body takes the world position, while the line before restored the transform in the
    // tween's space.
    body->MovePosition(positionAfterUpdate);
}

// Measured from the starting scale, so the last update, whose offset is 0, restores it.
void Tween::ApplyShakeScale() {
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = ShakeAxis(vectors[1][axis], progress);
    GetTransform().localScale = vectors[0] + vectors[2];
}

void Tween::ApplyShakeRotation() {
    Transform& transform = GetTransform();
    positionBeforeUpdate = WorldAngles(transform);
    // Back to the starting angles before the random turn; otherwise the turns would pile up from
    // update to update.
    SetWorldAngles(transform, vectors[0]);
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = ShakeAxis(vectors[1][axis], progress);
    Rotate(transform, vectors[2], space);
    HandOverRotation();
}

// Slot 2 is the offset due now and slot 3 the one already applied. PunchCurve gives 0 at progress
// 1, so the steps cancel out and the punch leaves no displacement of its own.
void Tween::ApplyPunchPosition() {
    Transform& transform = GetTransform();
    positionBeforeUpdate = transform.GetPosition();
    const bool looking = args->Has(TweenKey::lookTarget);
    const Vector3 facing = WorldAngles(transform);
    // Steps follow the starting axes while a look target turns the object, as in ApplyMoveBy.
    if (looking) SetWorldAngles(transform, vectors[4]);
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = PunchAxis(vectors[1][axis], progress);
    // Only the change since the last frame, so that others' moves meanwhile remain.
    Translate(transform, vectors[2] - vectors[3], space);
    vectors[3] = vectors[2];
    if (looking) SetWorldAngles(transform, facing);
    HandOverPosition();
}

// Turns by the difference between this offset and the last: offsets of 30 and then 20 turn by 30
// and then by -10. Slot 3 must be updated after the turn, or the same change would be applied
// again.
void Tween::ApplyPunchRotation() {
    Transform& transform = GetTransform();
    positionBeforeUpdate = WorldAngles(transform);
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = PunchAxis(vectors[1][axis], progress);
    Rotate(transform, vectors[2] - vectors[3], space);
    vectors[3] = vectors[2];
    HandOverRotation();
}

// Needs no last offset, because it sets the scale from its start; at progress 1 that is the
// starting scale itself.
void Tween::ApplyPunchScale() {
    for (int axis = 0; axis < 3; ++axis) vectors[2][axis] = PunchAxis(vectors[1][axis], progress);
    GetTransform().localScale = vectors[0] + vectors[2];
}

}  // namespace undercut
