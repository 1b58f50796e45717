#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "tween/TweenArgs.h"
#include "tween/TweenEase.h"
#include "tween/TweenPathArray.h"

namespace undercut {

class AudioSource;
class GameObject;
class Rigidbody;
class RunningCoroutine;
struct Texture;
class Transform;

/// Writes a tween's current step to its target.
using TweenStepCallback = std::function<void()>;

/// A timed change of one object: where it is, how it is turned or sized, its colour, its sound, or a bare value
/// handed to a receiver. Each running tween is one component with its argument table; it waits for its delay,
/// prepares its start and end values, steps every frame, loops or removes itself, and sends its start, update and
/// complete messages. The static calls launch tweens, control them, and offer paths, fades and per-frame follows.
class Tween final : public Behaviour {
public:
    /// Only `AttachTween` makes one, with the table it registered.
    explicit Tween(std::shared_ptr<TweenArgs> table);

    // Launching, from a table or from a few plain values. A table is cleaned first: keys in lower case, whole and
    // double numbers as floats. A failed call launches nothing.
    static void ValueTo(GameObject& object, const TweenArgs& table);
    static void FadeTo(GameObject& object, const TweenArgs& table);
    static void FadeTo(GameObject& object, float alpha, float duration);
    /// Also every object below, unless `includeChildren` is false.
    static void ColourTo(GameObject& object, const TweenArgs& table);
    static void ColourTo(GameObject& object, Color colour, float duration);
    static void CameraFadeTo(const TweenArgs& table);
    static void CameraFadeTo(float amount, float duration);
    static void AudioTo(GameObject& object, const TweenArgs& table);
    static void AudioTo(GameObject& object, float volume, float pitch, float duration);
    static void SoundShot(GameObject& object, const TweenArgs& table);
    static void SoundShot(GameObject& object, const AudioClip& clip, float delay);
    static void LookTo(GameObject& object, const TweenArgs& table);
    static void LookTo(GameObject& object, Vector3 point, float duration);
    static void MoveTo(GameObject& object, const TweenArgs& table);
    static void MoveTo(GameObject& object, Vector3 position, float duration);
    static void MoveAdd(GameObject& object, const TweenArgs& table);
    static void MoveAdd(GameObject& object, Vector3 amount, float duration);
    static void MoveBy(GameObject& object, const TweenArgs& table);
    static void MoveBy(GameObject& object, Vector3 amount, float duration);
    static void ScaleTo(GameObject& object, const TweenArgs& table);
    static void ScaleTo(GameObject& object, Vector3 scale, float duration);
    static void ScaleAdd(GameObject& object, const TweenArgs& table);
    static void ScaleAdd(GameObject& object, Vector3 amount, float duration);
    static void ScaleBy(GameObject& object, const TweenArgs& table);
    static void ScaleBy(GameObject& object, Vector3 amount, float duration);
    static void RotateTo(GameObject& object, const TweenArgs& table);
    static void RotateTo(GameObject& object, Vector3 rotation, float duration);
    static void RotateAdd(GameObject& object, const TweenArgs& table);
    static void RotateAdd(GameObject& object, Vector3 amount, float duration);
    /// In whole turns.
    static void RotateBy(GameObject& object, const TweenArgs& table);
    static void RotateBy(GameObject& object, Vector3 amount, float duration);
    static void ShakePosition(GameObject& object, const TweenArgs& table);
    static void ShakePosition(GameObject& object, Vector3 amount, float duration);
    static void ShakeScale(GameObject& object, const TweenArgs& table);
    static void ShakeScale(GameObject& object, Vector3 amount, float duration);
    static void ShakeRotation(GameObject& object, const TweenArgs& table);
    static void ShakeRotation(GameObject& object, Vector3 amount, float duration);
    static void PunchPosition(GameObject& object, const TweenArgs& table);
    static void PunchPosition(GameObject& object, Vector3 amount, float duration);
    static void PunchRotation(GameObject& object, const TweenArgs& table);
    static void PunchRotation(GameObject& object, Vector3 amount, float duration);
    static void PunchScale(GameObject& object, const TweenArgs& table);
    static void PunchScale(GameObject& object, Vector3 amount, float duration);
    /// A move by nothing in no time, to have the first real tween start without delay.
    static void Prewarm(GameObject& object);

    // Launching from a given state back to the present one: the object jumps there within the call.
    static void ColourFrom(GameObject& object, const TweenArgs& table);
    static void ColourFrom(GameObject& object, Color colour, float duration);
    static void FadeFrom(GameObject& object, const TweenArgs& table);
    static void FadeFrom(GameObject& object, float alpha, float duration);
    static void CameraFadeFrom(const TweenArgs& table);
    static void CameraFadeFrom(float amount, float duration);
    static void AudioFrom(GameObject& object, const TweenArgs& table);
    static void AudioFrom(GameObject& object, float volume, float pitch, float duration);
    /// A rotate tween, from facing the point.
    static void LookFrom(GameObject& object, const TweenArgs& table);
    static void LookFrom(GameObject& object, Vector3 point, float duration);
    static void MoveFrom(GameObject& object, const TweenArgs& table);
    static void MoveFrom(GameObject& object, Vector3 position, float duration);
    static void ScaleFrom(GameObject& object, const TweenArgs& table);
    static void ScaleFrom(GameObject& object, Vector3 scale, float duration);
    static void RotateFrom(GameObject& object, const TweenArgs& table);
    static void RotateFrom(GameObject& object, Vector3 rotation, float duration);

    // The shared steps of every call.
    /// From alternating text keys and values; none, after an error, for an odd count.
    static std::optional<TweenArgs> MakeArgs(const std::vector<TweenValue>& pairs);
    static TweenArgs NormaliseArgs(const TweenArgs& table);
    /// Registers the table, with an id and target of its own unless it names them, and adds the component that
    /// runs it.
    static void AttachTween(GameObject& object, TweenArgs table);
    /// A fresh random id, as 32 lower-case hexadecimal digits in five groups joined by hyphens.
    static std::string NewUniqueId();

    // Control; a text given for a prefix is never taken for the children flag. A kind prefix matches the start of a
    // tween's kind and variant texts joined, in any case; a name matches exactly. With children the same goes for every
    // object below.
    static void StopTweens();
    static void StopTweens(GameObject& object, bool includeChildren = false);
    static void StopTweens(std::string_view prefix);
    static void StopTweens(GameObject& object, std::string_view prefix, bool includeChildren = false);
    static void StopTweens(GameObject& object, const char* prefix, bool includeChildren = false) {
        StopTweens(object, std::string_view(prefix), includeChildren);
    }
    static void StopTweensNamed(std::string_view name);
    static void StopTweensNamed(GameObject& object, std::string_view name, bool includeChildren = false);
    static void PauseTweens();
    static void PauseTweens(GameObject& object, bool includeChildren = false);
    static void PauseTweens(std::string_view prefix);
    static void PauseTweens(GameObject& object, std::string_view prefix, bool includeChildren = false);
    static void PauseTweens(GameObject& object, const char* prefix, bool includeChildren = false) {
        PauseTweens(object, std::string_view(prefix), includeChildren);
    }
    static void ResumeTweens();
    static void ResumeTweens(GameObject& object, bool includeChildren = false);
    static void ResumeTweens(std::string_view prefix);
    static void ResumeTweens(GameObject& object, std::string_view prefix, bool includeChildren = false);
    static void ResumeTweens(GameObject& object, const char* prefix, bool includeChildren = false) {
        ResumeTweens(object, std::string_view(prefix), includeChildren);
    }
    /// Registered tables, counting those waiting, paused or between passes.
    static int CountTweens();
    static int CountTweens(std::string_view prefix);
    /// Components on the object.
    static int CountTweens(GameObject& object);
    static int CountTweens(GameObject& object, std::string_view prefix);
    /// The tables of launched tweens not yet disposed, newest first.
    static const std::vector<std::shared_ptr<TweenArgs>>& GetRunningTweens();

    // Smooth paths through nodes, given as points or as transforms read at the call.
    /// The nodes with an outer control point at each end, or the far neighbours for a closed path.
    static std::vector<Vector3> ExtendPathNodes(const std::vector<Vector3>& nodes);
    /// At `t` of a Catmull-Rom spline through extended nodes; a `t` below 0, or no number, counts as 0.
    static Vector3 InterpolatePath(const std::vector<Vector3>& extended, float t);
    static void PlaceOnPath(GameObject& target, const std::vector<Vector3>& nodes, float t);
    static void PlaceOnPath(GameObject& target, const std::vector<TransformRef>& nodes, float t);
    static Vector3 PathPointAt(const std::vector<Vector3>& nodes, float t);
    static Vector3 PathPointAt(const std::vector<TransformRef>& nodes, float t);
    static float MeasurePathLength(const std::vector<Vector3>& nodes);
    static float MeasurePathLength(const std::vector<TransformRef>& nodes);
    /// Gizmo lines, in the defaults' drawing colour when none is given. Editor handles do not exist while the game
    /// runs, so the `WithHandles` forms log an error for each segment and draw nothing.
    enum class PathDrawMode { Gizmos, Handles };
    template <class Nodes>
    static void DrawPolyline(const Nodes& points, std::optional<Color> colour = std::nullopt) {
        DrawPolylineWithMode(PositionsOf(points), colour, PathDrawMode::Gizmos);
    }
    template <class Nodes>
    static void DrawPolylineWithGizmos(const Nodes& points, std::optional<Color> colour = std::nullopt) {
        DrawPolylineWithMode(PositionsOf(points), colour, PathDrawMode::Gizmos);
    }
    template <class Nodes>
    static void DrawPolylineWithHandles(const Nodes& points, std::optional<Color> colour = std::nullopt) {
        DrawPolylineWithMode(PositionsOf(points), colour, PathDrawMode::Handles);
    }
    template <class Nodes>
    static void DrawSpline(const Nodes& nodes, std::optional<Color> colour = std::nullopt) {
        DrawSplineWithMode(PositionsOf(nodes), colour, PathDrawMode::Gizmos);
    }
    template <class Nodes>
    static void DrawSplineWithGizmos(const Nodes& nodes, std::optional<Color> colour = std::nullopt) {
        DrawSplineWithMode(PositionsOf(nodes), colour, PathDrawMode::Gizmos);
    }
    template <class Nodes>
    static void DrawSplineWithHandles(const Nodes& nodes, std::optional<Color> colour = std::nullopt) {
        DrawSplineWithMode(PositionsOf(nodes), colour, PathDrawMode::Handles);
    }
    static void DrawPolylineWithMode(const std::vector<Vector3>& points, std::optional<Color> colour,
                                     PathDrawMode mode);
    static void DrawSplineWithMode(const std::vector<Vector3>& nodes, std::optional<Color> colour, PathDrawMode mode);
    /// The world positions of transforms, read now; a list of points as it is.
    static std::vector<Vector3> PositionsOf(const std::vector<TransformRef>& nodes);
    static const std::vector<Vector3>& PositionsOf(const std::vector<Vector3>& points) { return points; }

    // The one full-screen overlay that camera fades change, transparent when made.
    /// None when one exists already.
    static GameObject* CreateFadeOverlay(std::shared_ptr<const Texture> texture, int depth);
    static GameObject* CreateFadeOverlay(std::shared_ptr<const Texture> texture);
    /// Black, as large as the screen.
    static GameObject* CreateFadeOverlay();
    static GameObject* GetFadeOverlay();
    static void SetFadeOverlayDepth(int depth);
    static void SetFadeOverlayTexture(std::shared_ptr<const Texture> texture);
    static void DestroyFadeOverlay();
    static std::shared_ptr<Texture> MakeSolidTexture(Color colour);

    // Per-frame follows: each moves a value a share per second of what remains, and keeps nothing.
    static float FollowFloat(float value, float target, float speed);
    static Vector2 FollowVector2(Vector2 value, Vector2 target, float speed);
    static Vector3 FollowVector3(Vector3 value, Vector3 target, float speed);
    static Rect FollowRect(Rect value, Rect target, float speed);
    // Per-frame updates, which smooth one property of an object toward a target from rest in each call.
    static void ColourUpdate(GameObject& object, const TweenArgs& table);
    static void ColourUpdate(GameObject& object, Color colour, float duration);
    static void FadeUpdate(GameObject& object, const TweenArgs& table);
    static void FadeUpdate(GameObject& object, float alpha, float duration);
    static void AudioUpdate(GameObject& object, const TweenArgs& table);
    static void AudioUpdate(GameObject& object, float volume, float pitch, float duration);
    static void RotateUpdate(GameObject& object, const TweenArgs& table);
    static void RotateUpdate(GameObject& object, Vector3 rotation, float duration);
    static void ScaleUpdate(GameObject& object, const TweenArgs& table);
    static void ScaleUpdate(GameObject& object, Vector3 scale, float duration);
    static void MoveUpdate(GameObject& object, const TweenArgs& table);
    static void MoveUpdate(GameObject& object, Vector3 position, float duration);
    static void LookUpdate(GameObject& object, const TweenArgs& table);
    static void LookUpdate(GameObject& object, Vector3 point, float duration);

    // Curves of their own. The eases go from `start` to `end` as `t` goes from 0 to 1, and do not hold `t` to that
    // range unless said; an ease number picks one of them.
    /// With `t` held to 0..1, as no other curve holds it.
    static float CurveLinear(float start, float end, float t);
    /// Past the end, back below it and onto it.
    static float CurveSpringback(float start, float end, float t);
    static float CurveQuadIn(float start, float end, float t);
    static float CurveQuadOut(float start, float end, float t);
    static float CurveQuadInOut(float start, float end, float t);
    static float CurveCubicIn(float start, float end, float t);
    static float CurveCubicOut(float start, float end, float t);
    static float CurveCubicInOut(float start, float end, float t);
    static float CurveQuartIn(float start, float end, float t);
    static float CurveQuartOut(float start, float end, float t);
    static float CurveQuartInOut(float start, float end, float t);
    static float CurveQuintIn(float start, float end, float t);
    static float CurveQuintOut(float start, float end, float t);
    static float CurveQuintInOut(float start, float end, float t);
    static float CurveSineIn(float start, float end, float t);
    static float CurveSineOut(float start, float end, float t);
    static float CurveSineInOut(float start, float end, float t);
    /// Starts a thousandth of the way in.
    static float CurveExpoIn(float start, float end, float t);
    /// Ends a thousandth short.
    static float CurveExpoOut(float start, float end, float t);
    static float CurveExpoInOut(float start, float end, float t);
    static float CurveCircIn(float start, float end, float t);
    static float CurveCircOut(float start, float end, float t);
    static float CurveCircInOut(float start, float end, float t);
    static float CurveBounceIn(float start, float end, float t);
    static float CurveBounceOut(float start, float end, float t);
    static float CurveBounceInOut(float start, float end, float t);
    static float CurveBackIn(float start, float end, float t);
    static float CurveBackOut(float start, float end, float t);
    static float CurveBackInOut(float start, float end, float t);
    /// The elastic curves meet their ends exactly.
    static float CurveElasticIn(float start, float end, float t);
    static float CurveElasticOut(float start, float end, float t);
    static float CurveElasticInOut(float start, float end, float t);
    /// A swing that decays from `amplitude`, zero at both ends.
    static float PunchCurve(float amplitude, float t);
    /// From `start` toward `end` the shorter way across 0/360, in degrees.
    static float ShortestAngleLerp(float start, float end, float t);

    // This tween.
    const TweenArgs& GetArgs() const { return *args; }
    float GetProgress() const { return progress; }
    bool IsRunning() const { return running; }
    bool IsPaused() const { return paused; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Member = void (Tween::*)();
    /// A preparer answers false when it has stopped its tween.
    using Preparer = bool (Tween::*)();
    struct Dispatch;
    /// A wait cut short by a pause, carried on after the resume.
    struct PendingWait {
        float seconds = 0;
        bool restart = false;
    };

    // The lifecycle.
    void ReadArguments();
    void SelectEaseCurve();
    void BeginTween();
    void Step();
    void AdvanceTime();
    void Finish();
    void Loop();
    void SendCallback(std::string_view messageKey);
    void ResolveConflicts();
    void Dispose();
    void Wait(float seconds, bool restart);
    Coroutine RunDelay(float seconds, bool restart);
    /// Stops the wait under way, keeping what is left of it for later.
    void HoldWait();
    void Pause();
    void Resume();
    bool IsKind(TweenKind which) const;
    /// Joined kind and variant texts start with `prefix`, in any case.
    bool Matches(std::string_view prefix) const;
    static std::vector<Tween*> TweensOn(GameObject& object);
    template <class Action>
    static void ForEachOn(GameObject& object, bool includeChildren, const Action& action);
    template <class Action>
    static void ForEachRegistered(const Action& action);

    // Preparing and applying, by kind.
    void PrepareTargets();
    template <class T>
    bool PrepareValue();
    template <class T>
    void ApplyValue();
    bool PrepareColour();
    void ApplyColour();
    bool PrepareAudio();
    void ApplyAudio();
    bool PrepareSoundShot();
    void ApplySoundShot() {}
    bool PrepareMoveTo();
    void ApplyMoveTo();
    bool PrepareMoveBy();
    void ApplyMoveBy();
    bool PreparePathMove();
    void ApplyPathMove();
    bool PrepareScaleTo();
    bool PrepareScaleBy();
    bool PrepareScaleAdd();
    /// Scale by or add to the current scale, from the amount or from the single axes given.
    bool PrepareScaleStep(float (*combine)(float current, float given));
    void ApplyScale();
    bool PrepareRotateTo();
    bool PrepareRotateAdd();
    bool PrepareRotateBy();
    void ApplyRotateTo();
    void ApplyRotateBy();
    bool PrepareLook();
    void ApplyLook();
    bool PrepareShakePosition();
    bool PrepareShakeScale();
    bool PrepareShakeRotation();
    bool PreparePunchPosition();
    bool PreparePunchRotation();
    bool PreparePunchScale();
    void ApplyShakePosition();
    void ApplyShakeScale();
    void ApplyShakeRotation();
    void ApplyPunchPosition();
    void ApplyPunchRotation();
    void ApplyPunchScale();

    // Shared by the preparers and appliers.
    template <class T>
    T Eased(const T& start, const T& end) const;
    /// Per-axis x, y and z arguments written over `vector`, or combined with `combine`.
    void ReadAxes(Vector3& vector, const std::function<float(float current, float given)>& combine) const;
    /// `duration` from a distance, when a speed is given.
    void ApplySpeed(float distance);
    /// Records the state in slot 0 (and the start angles in `anglesSlot`) for shakes and punches.
    bool PrepareJolt(std::size_t length, Vector3 state, std::optional<std::size_t> anglesSlot);
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector3 Angles() const;
    void SetAngles(Vector3 angles);
    /// The body that makes the tween's moves, while the object still has the one it woke with.
    Rigidbody* PhysicsBody();
    /// Lets the rigid body make the move just written, from where the object stood.
    void HandOverPosition();
    void HandOverRotation();

    std::string uniqueId;
    std::string kind;
    std::string variant;
    TweenEase easeKind = TweenEase::ExpoOut;
    float duration = 1;  // Seconds of one pass.
    float delay = 0;     // Seconds before the first pass and before each restart.
    TweenLoopKind loopKind = TweenLoopKind::Once;
    bool running = false;
    bool paused = false;
    std::string tweenName;
    float elapsed = 0;     // Seconds of this pass.
    float progress = 0;    // Of this pass, 0 to 1; counts down when reversed.
    float waitStart = 0;   // Game time at which the current wait began.
    float waitLength = 0;  // Seconds of the current wait.
    bool useLocal = false;
    bool restarting = false;   // A restart skips conflicts and preparation.
    bool reversed = false;     // This pass runs from end to start.
    bool physicsStep = false;  // Stepped in FixedUpdate, moving by the rigid body.
    bool disposed = false;
    std::shared_ptr<TweenArgs> args;  // Also this tween's entry in the registry.
    Space space = Space::Self;
    EaseCallback easeCurve;
    TweenStepCallback applier;
    Ref<AudioSource> audioSource;
    std::vector<Vector3> vectors;  // Slot 0 the start, 1 the end, 2 this frame; more by kind.
    std::vector<Vector2> vectors2;
    std::vector<std::array<Color, 3>> colours;  // A row per coloured target.
    std::vector<float> floats;
    std::vector<Rect> rects;
    std::optional<TweenPathArray> path;
    Vector3 positionBeforeUpdate;  // Or the angles, for turns.
    Vector3 positionAfterUpdate;
    TweenColourProperty colourProperty = TweenColourProperty::Colour;
    bool realTimeMode = false;
    Ref<RunningCoroutine> waitRoutine;
    std::optional<PendingWait> pendingWait;

    static std::vector<std::shared_ptr<TweenArgs>> runningTweens;
    static Ref<GameObject> cameraFadeObject;
};

}  // namespace undercut
