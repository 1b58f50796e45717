/*
 * Brings a colour, volume, pitch, rotation, scale or position one frame closer to its goal;
 * callers repeat the call each frame, and the goal may move meanwhile. The arguments are
 * normalised, the present value is read from the object, a target is chosen and the gap between
 * them is smoothed. No velocity or progress is kept between calls, so the object's own state is
 * the only memory. The short forms pack their arguments into a table and run the same code.
 */
#include <cmath>

#include "base/Log.h"
#include "base/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rigidbody.h"
#include "tween/ColourHolder.h"
#include "tween/TransformSteps.h"
#include "tween/Tween.h"

namespace undercut {
using TransformSteps::WorldAngles;

namespace {

/// One frame of critically damped smoothing from rest: never past the target, and nothing with no time.
float Smooth(float current, float target, float smoothTime) {
    // The fraction below approximates (1 + x) * exp(-x), the share of the gap that remains. With a
    // frame of 0.1 and a smoothing time of 0.2, x is 1 and the factor 2 / 2.715 = 0.737, so 0
    // heading for 10 becomes 2.63. The floor on the time prevents a division by zero; a time of 0
    // lands almost on the target.
    const float x = 2 * Time::DeltaTime() / std::max(smoothTime, 0.0001f);
    const float factor = (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    return target + (current - target) * factor;
}

/// The same for an angle, the short way round.
float SmoothAngle(float current, float target, float smoothTime) {
    // 350 to 10 gives -340, then 20, so the smoothing runs from 350 toward 370; 10 to 350 gives
    // 340, then -20. The result can therefore lie outside 0..360.
    float difference = std::fmod(target - current, 360.0f);
    if (difference < 0) difference += 360;
    if (difference > 180) difference -= 360;
    return Smooth(current, current + difference, smoothTime);
}

template <class Step>
Vector3 EachAxis(Vector3 current, Vector3 target, float smoothTime, Step step) {
    return {step(current.x, target.x, smoothTime), step(current.y, target.y, smoothTime),
            step(current.z, target.z, smoothTime)};
}

float SmoothingTime(const TweenArgs& table) {
    const TweenDefaults& defaults = TweenDefaults::Get();
    return table.Has(TweenKey::duration) ? table.Get<float>(TweenKey::duration) * defaults.followTimeFactor
                                         : defaults.followTime;
}

// `lookTime` wins over `duration`, of which a look takes 15%: a duration of 2 counts as 0.3 before
// the factor. `MoveUpdate` can thus pass on its own table and, without a `lookTime`, have the turn
// settle sooner than the move.
float LookSmoothingTime(const TweenArgs& table) {
    const TweenDefaults& defaults = TweenDefaults::Get();
    if (table.Has(TweenKey::lookTime)) return table.Get<float>(TweenKey::lookTime) * defaults.followTimeFactor;
    if (table.Has(TweenKey::duration)) {
        return table.Get<float>(TweenKey::duration) * 0.15f * defaults.followTimeFactor;
    }
    return defaults.followTime;
}

TweenArgs Goal(std::string_view key, TweenValue goal, float duration) {
    return *Tween::MakeArgs({std::string(key), std::move(goal), std::string(TweenKey::duration), duration});
}

}  // namespace

// Closes the share `speed` * frame time of the gap: at speed 5 and a frame of 0.1, 0 heading for
// 10 becomes 5. A product of 1 lands on the target, so a gradual approach needs a speed below the
// frame rate.
float Tween::FollowFloat(float value, float target, float speed) {
    return value + (target - value) * speed * Time::DeltaTime();
}
Vector2 Tween::FollowVector2(Vector2 value, Vector2 target, float speed) {
    return {FollowFloat(value.x, target.x, speed), FollowFloat(value.y, target.y, speed)};
}
Vector3 Tween::FollowVector3(Vector3 value, Vector3 target, float speed) {
    return {FollowFloat(value.x, target.x, speed), FollowFloat(value.y, target.y, speed),
            FollowFloat(value.z, target.z, speed)};
}
Rect Tween::FollowRect(Rect value, Rect target, float speed) {
    return {FollowFloat(value.x, target.x, speed), FollowFloat(value.y, target.y, speed),
            FollowFloat(value.width, target.width, speed), FollowFloat(value.height, target.height, speed)};
}

void Tween::ColourUpdate(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    // Children get the table with this flag still in it, so the recursion goes on down the
    // hierarchy. Each object smooths from its own present colour.
    if (cleaned.GetOr(TweenKey::includeChildren, true)) {
        for (GameObject* child : object.GetChildren()) ColourUpdate(*child, cleaned);
    }
    const float smoothTime = SmoothingTime(cleaned);
    const Color current = ColourHolder::ReadMain(object);
    Color target = current;
    // A whole colour wins over single channels. A channel that is not given targets its present
    // value, which smoothing leaves unchanged.
    if (cleaned.Has(TweenKey::colour)) {
        target = cleaned.Get<Color>(TweenKey::colour);
    } else {
        target.r = cleaned.GetOr(TweenKey::red, target.r);
        target.g = cleaned.GetOr(TweenKey::green, target.g);
        target.b = cleaned.GetOr(TweenKey::blue, target.b);
        target.a = cleaned.GetOr(TweenKey::alphaChannel, target.a);
    }
    ColourHolder::WriteMain(object, {Smooth(current.r, target.r, smoothTime), Smooth(current.g, target.g, smoothTime),
                                     Smooth(current.b, target.b, smoothTime), Smooth(current.a, target.a, smoothTime)});
}
void Tween::ColourUpdate(GameObject& object, Color colour, float duration) {
    ColourUpdate(object, Goal(TweenKey::colour, colour, duration));
}

void Tween::FadeUpdate(GameObject& object, const TweenArgs& table) {
    TweenArgs withAlpha = table;
    // The value moves to the key that `ColourUpdate` reads, in a copy because the caller's table
    // is const. A `colour` in the same table still takes precedence there.
    const TweenValue* alpha = table.FindValue(TweenKey::alpha);
    withAlpha.Set(TweenKey::alphaChannel, alpha ? *alpha : TweenValue{});
    ColourUpdate(object, withAlpha);
}
void Tween::FadeUpdate(GameObject& object, float alpha, float duration) {
    FadeUpdate(object, Goal(TweenKey::alpha, alpha, duration));
}

void Tween::AudioUpdate(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    const float smoothTime = SmoothingTime(cleaned);
    // A source named in the table replaces the object's own component. With neither, nothing is
    // changed.
    AudioSource* source = cleaned.Has(TweenKey::audioSource)
                              ? cleaned.Get<Ref<AudioSource>>(TweenKey::audioSource).Get()
                              : object.GetComponent<AudioSource>();
    if (!source) {
        Log::Error("An audio update of ", object.GetPath(), " has no audio source");
        return;
    }
    const float volume = cleaned.GetOr(TweenKey::volume, source->GetVolume());
    const float pitch = cleaned.GetOr(TweenKey::pitch, source->pitch);
    source->SetVolume(SmoothAngle(source->GetVolume(), volume, smoothTime));
    source->pitch = SmoothAngle(source->pitch, pitch, smoothTime);
}
void Tween::AudioUpdate(GameObject& object, float volume, float pitch, float duration) {
    AudioUpdate(object, *MakeArgs({std::string(TweenKey::volume), volume, std::string(TweenKey::pitch), pitch,
                                   std::string(TweenKey::duration), duration}));
}

void Tween::RotateUpdate(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    const Vector3 before = WorldAngles(transform);
    const float smoothTime = SmoothingTime(cleaned);
    const bool local = cleaned.GetOr(TweenKey::useLocal, TweenDefaults::Get().useLocalCoordinates);
    const Vector3 current = local ? transform.localRotation.EulerAngles() : before;
    Vector3 target;
    if (const auto* other = cleaned.Find<TransformRef>(TweenKey::rotation)) target = WorldAngles(other->Get());
    if (const auto* angles = cleaned.Find<Vector3>(TweenKey::rotation)) target = *angles;
    const Quaternion result = Quaternion::Euler(EachAxis(current, target, smoothTime, SmoothAngle));
    if (local) {
        transform.localRotation = result;
    } else {
        transform.SetRotation(result);
    }
    // With a body, the turn is worked out on the transform, read back as a world rotation, then
    // undone and handed to `MoveRotation`, which leaves the turning to the physics. Reading
    // `turned` after the reset would hand over the old rotation.
    if (auto* body = object.GetComponent<Rigidbody>()) {
        const Quaternion turned = transform.GetRotation();
        transform.SetRotation(Quaternion::Euler(before));
        body->MoveRotation(turned);
    }
}
void Tween::RotateUpdate(GameObject& object, Vector3 rotation, float duration) {
    RotateUpdate(object, Goal(TweenKey::rotation, rotation, duration));
}

void Tween::ScaleUpdate(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    const float smoothTime = SmoothingTime(cleaned);
    const Vector3 current = object.transform.localScale;
    Vector3 target = current;
    // A whole scale, from another transform or a vector, wins over x, y and z; an axis left out
    // keeps its present size.
    if (const TweenValue* scale = cleaned.FindValue(TweenKey::scale)) {
        if (const auto* other = std::get_if<TransformRef>(scale)) target = other->Get().localScale;
        if (const auto* size = std::get_if<Vector3>(scale)) target = *size;
    } else {
        target = {cleaned.GetOr(TweenKey::x, target.x), cleaned.GetOr(TweenKey::y, target.y),
                  cleaned.GetOr(TweenKey::z, target.z)};
    }
    object.transform.localScale = EachAxis(current, target, smoothTime, Smooth);
}
void Tween::ScaleUpdate(GameObject& object, Vector3 scale, float duration) {
    ScaleUpdate(object, Goal(TweenKey::scale, scale, duration));
}

void Tween::MoveUpdate(GameObject& object, const TweenArgs& table) {
    TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    const Vector3 before = transform.GetPosition();
    const float smoothTime = SmoothingTime(cleaned);
    const bool local = cleaned.GetOr(TweenKey::useLocal, TweenDefaults::Get().useLocalCoordinates);
    const Vector3 current = local ? transform.localPosition : before;
    Vector3 target = current;
    if (const TweenValue* position = cleaned.FindValue(TweenKey::position)) {
        if (const auto* other = std::get_if<TransformRef>(position)) target = other->Get().GetPosition();
        if (const auto* point = std::get_if<Vector3>(position)) target = *point;
    } else {
        target = {cleaned.GetOr(TweenKey::x, target.x), cleaned.GetOr(TweenKey::y, target.y),
                  cleaned.GetOr(TweenKey::z, target.z)};
    }
    const Vector3 result = EachAxis(current, target, smoothTime, Smooth);
    // Facing along the path means looking at the position computed for this frame, and it replaces
    // any look target given. The look has to run before the position is written: afterwards the
    // object would already stand there and have no direction to turn in.
    if (cleaned.GetOr(TweenKey::faceAlongPath, false)) cleaned.Set(TweenKey::lookTarget, result);
    if (cleaned.Has(TweenKey::lookTarget)) LookUpdate(object, cleaned);
    if (local) {
        transform.localPosition = result;
    } else {
        transform.SetPosition(result);
    }
    // As in `RotateUpdate`, the body makes the move: the new world position is read before the
    // transform returns to `before`.
    if (auto* body = object.GetComponent<Rigidbody>()) {
        const Vector3 moved = transform.GetPosition();
        transform.SetPosition(before);
        body->MovePosition(moved);
    }
}
void Tween::MoveUpdate(GameObject& object, Vector3 position, float duration) {
    MoveUpdate(object, Goal(TweenKey::position, position, duration));
}

void Tween::LookUpdate(GameObject& object, const TweenArgs& table) {
    const TweenArgs cleaned = NormaliseArgs(table);
    Transform& transform = object.transform;
    const float smoothTime = LookSmoothingTime(cleaned);
    const Vector3 current = WorldAngles(transform);
    const TweenValue* target = cleaned.FindValue(TweenKey::lookTarget);
    // The check comes before the transform is touched, so a failed look leaves the object as it
    // was.
    if (!target) {
        Log::Error("A look update of ", object.GetPath(), " has no look target");
        return;
    }
    const Vector3 up = cleaned.GetOr(TweenKey::upVector, TweenDefaults::Get().lookUpVector);
    // The transform serves as scratch space: it is turned the whole way to learn the goal angles,
    // and `SetRotation` below overwrites that with the smoothed ones. This is why `current` is
    // read earlier.
    TransformSteps::TurnToward(transform, *target, up);
    const Vector3 facing = WorldAngles(transform);
    Vector3 result = EachAxis(current, facing, smoothTime, SmoothAngle);
    // The other two axes return to their present angles: from (0, 10, 0) with a smoothed (5, 20,
    // 3), choosing `TweenKey::y` gives (0, 20, 0). An unmatched name leaves the result whole.
    if (cleaned.Has(TweenKey::lookAxis)) {
        const std::string& axis = cleaned.Get<std::string>(TweenKey::lookAxis);
        if (axis == TweenKey::x) result = {result.x, current.y, current.z};
        if (axis == TweenKey::y) result = {current.x, result.y, current.z};
        if (axis == TweenKey::z) result = {current.x, current.y, result.z};
    }
    transform.SetRotation(Quaternion::Euler(result));
}
void Tween::LookUpdate(GameObject& object, Vector3 point, float duration) {
    LookUpdate(object, Goal(TweenKey::lookTarget, point, duration));
}

}  // namespace undercut
