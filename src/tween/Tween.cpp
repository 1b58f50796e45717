/*
 * Runs one tween as a component: Awake reads its argument table, Start waits out any delay, and
 * BeginTween settles conflicts with running tweens and prepares the targets. From then on Update,
 * or FixedUpdate for an object with a rigidbody, calls Step until progress reaches its end, and
 * Finish applies that end and disposes of the tween or starts the next pass. The static functions
 * stop, pause, resume and count tweens, either on one object through its components or across the
 * program through runningTweens, the shared list of argument tables. Dispose takes a tween's table
 * out of that list.
 */
#include "tween/Tween.h"

#include <algorithm>

#include "base/Guid.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rigidbody.h"
#include "tween/MessageHandlers.h"

namespace undercut {

// Holds argument tables, not components; Dispose finds a tween's entry by pointer, since args is
// the same shared object.
std::vector<std::shared_ptr<TweenArgs>> Tween::runningTweens;
Ref<GameObject> Tween::cameraFadeObject;

namespace {

/// An enumerated argument: its own type (one that `known` accepts, when given), or its name; else a warning and none.
template <class Enum>
std::optional<Enum> ReadEnumeration(const TweenArgs& args, std::string_view key,
                                    std::optional<Enum> (*parse)(std::string_view), bool (*known)(Enum) = nullptr) {
    const TweenValue* value = args.FindValue(key);
    if (!value) return std::nullopt;
    // A typed value that known rejects falls through to the warning, as does a name that parse
    // cannot read.
    if (const Enum* typed = std::get_if<Enum>(value); typed && (!known || known(*typed))) return *typed;
    if (const std::string* name = std::get_if<std::string>(value)) {
        if (const std::optional<Enum> parsed = parse(*name)) return parsed;
    }
    Log::Warning("The tween argument \"", key, "\" names nothing it can be; its default stands");
    return std::nullopt;
}

bool JoinedStartsWith(std::string_view kind, std::string_view variant, std::string_view prefix) {
    // With kind "move" and variant "to", the prefixes "mov" and "MOVETO" match and "to" does not;
    // an empty prefix matches everything.
    const std::string joined = std::string(kind) + std::string(variant);
    return joined.size() >= prefix.size() &&
           Strings::EqualsIgnoreCase(std::string_view(joined).substr(0, prefix.size()), prefix);
}

}  // namespace

// The curve is there from the start, so that a table that fails to read still steps.
Tween::Tween(std::shared_ptr<TweenArgs> table)
    : args(std::move(table)), easeCurve(TweenCurves::Select(TweenDefaults::Get().easeKind)) {}

void Tween::Awake() {
    ReadArguments();
}

void Tween::ReadArguments() {
    const TweenDefaults& defaults = TweenDefaults::Get();
    const TweenArgs& table = *args;
    uniqueId = table.GetOr<std::string>(TweenKey::tweenId, {});
    kind = table.GetOr<std::string>(TweenKey::kind, {});
    tweenName = table.GetOr<std::string>(TweenKey::tweenName, {});
    variant = table.GetOr<std::string>(TweenKey::variant, {});
    duration = table.GetOr(TweenKey::duration, defaults.tweenDuration);
    // Decides whether FixedUpdate or Update steps the tween; the other returns at once.
    physicsStep = GetComponent<Rigidbody>() != nullptr;
    delay = table.GetOr(TweenKey::delay, defaults.startDelay);
    // A missing key takes the default, while a value that cannot be read gives Colour.
    colourProperty = table.Has(TweenKey::colourProperty)
                         ? ReadEnumeration(table, TweenKey::colourProperty, ParseColourProperty, IsNamed)
                               .value_or(TweenColourProperty::Colour)
                         : defaults.colourProperty;
    loopKind = ReadEnumeration(table, TweenKey::loop, ParseLoopKind).value_or(TweenLoopKind::Once);
    easeKind = ReadEnumeration(table, TweenKey::ease, TweenCurves::Parse).value_or(defaults.easeKind);
    space = ReadEnumeration(table, TweenKey::space, ParseSpace).value_or(defaults.relativeSpace);
    useLocal = table.GetOr(TweenKey::useLocal, defaults.useLocalCoordinates);
    realTimeMode = table.GetOr(TweenKey::realTime, defaults.useUnscaledTime);
    SelectEaseCurve();
}

void Tween::SelectEaseCurve() {
    easeCurve = TweenCurves::Select(easeKind);
    // Punch and shake tweens need no curve, but an ease without one must still shape the others.
    if (!easeCurve) easeCurve = TweenCurves::Select(TweenDefaults::Get().easeKind);
}

void Tween::Start() {
    if (delay > 0) {
        Wait(delay, false);
    } else {
        BeginTween();
    }
}

void Tween::Wait(float seconds, bool restart) {
    // Start and length let HoldWait work out the rest; pendingWait keeps what OnEnable needs to go
    // on with the wait.
    waitStart = Time::Elapsed();
    waitLength = seconds;
    pendingWait = PendingWait{seconds, restart};
    waitRoutine = StartCoroutine(RunDelay(seconds, restart));
}

Coroutine Tween::RunDelay(float seconds, bool restart) {
    co_await WaitSeconds(seconds);
    // Cleared first, because OnEnable takes a pending wait as one still to be finished.
    pendingWait.reset();
    if (restart) restarting = true;
    BeginTween();
}

// Runs at the start of every pass. The start message goes out each time, but conflicts and targets
// are settled only on the first, since restarting is set for later ones.
void Tween::BeginTween() {
    SendCallback(TweenKey::startMessage);
    if (!restarting) {
        ResolveConflicts();
        // ResolveConflicts disposes of this tween when the same one is already running.
        if (disposed) return;
        try {
            PrepareTargets();
        } catch (...) {
            // An argument it cannot use: the error goes on to the log, and the tween that can never run goes.
            Dispose();
            throw;
        }
        if (disposed) return;
    }
    // Outside the block for the first pass, so a looping sound plays again on each pass.
    if (IsKind(TweenKind::SoundShot) && audioSource) audioSource->Play();
    running = true;
}

void Tween::Update() {
    if (!running || physicsStep) return;
    // A reversed pass counts down from 1 to 0.
    if (reversed ? progress > 0 : progress < 1) {
        Step();
    } else {
        Finish();
    }
}

void Tween::FixedUpdate() {
    if (!running || !physicsStep) return;
    if (reversed ? progress > 0 : progress < 1) {
        Step();
    } else {
        Finish();
    }
}

// Applies the progress reached so far and only then moves time on. With a duration of 1 and frames
// of 0.4, the applier runs at 0, 0.4 and 0.8; the next progress, 1.2, sends the following update
// to Finish instead.
void Tween::Step() {
    if (applier) applier();
    SendCallback(TweenKey::updateMessage);
    AdvanceTime();
}

void Tween::AdvanceTime() {
    // Real time goes by the frame too, so that waits and pauses, when nothing steps, are never counted as run.
    const float frame = realTimeMode ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    elapsed += frame;
    // A pass of no length is over as soon as it is stepped.
    const float share = duration > 0 ? elapsed / duration : 1;
    // A quarter of the way through, this is 0.25, or 0.75 when reversed.
    progress = reversed ? 1 - share : share;
}

void Tween::Finish() {
    running = false;
    // Time seldom lands exactly on the end: 1.2 becomes 1, and a reversed pass at -0.2 becomes 0.
    progress = progress > 0.5f ? 1 : 0;
    if (applier) applier();
    // Step does not run for this last value, so its update message is sent here.
    if (IsKind(TweenKind::Value)) SendCallback(TweenKey::updateMessage);
    if (loopKind == TweenLoopKind::Once) {
        Dispose();
    } else {
        Loop();
    }
    // Sent after every pass, looping or not. It still reads args after Dispose, so
    // DestroyComponent must leave the component alive until this returns.
    SendCallback(TweenKey::completeMessage);
}

void Tween::Loop() {
    elapsed = 0;
    if (loopKind == TweenLoopKind::Repeat) {
        progress = 0;
        // Back to the start at once, so that a delay before the next pass is spent there.
        if (applier) applier();
    } else {
        // progress stays at the end just reached, and the next pass runs back from it.
        reversed = !reversed;
    }
    if (delay > 0) {
        Wait(delay, true);
    } else {
        restarting = true;
        BeginTween();
    }
}

void Tween::SendCallback(std::string_view messageKey) {
    const TweenValue* message = args->FindValue(messageKey);
    if (!message || args->Has(TweenKey::childTween)) return;
    const std::string receiverKey = TweenKey::ReceiverOf(messageKey);
    // Without a receiver key the message goes to the tween's own object; a given receiver that is
    // null gets nothing.
    GameObject* receiver = args->Has(receiverKey) ? args->Get<Ref<GameObject>>(receiverKey).Get() : &GetGameObject();
    const std::string* name = std::get_if<std::string>(message);
    if (!name) {
        Log::Error("A tween's message \"", messageKey, "\" must be given by its name");
        Dispose();
        return;
    }
    if (receiver) MessageHandlers::Send(*receiver, *name, args->FindValue(TweenKey::ParameterOf(messageKey)));
}

// Settles what happens when a tween of the same kind and variant is already running on the object.
// One with different arguments is disposed of in favour of this tween; with equal arguments this
// one goes instead.
void Tween::ResolveConflicts() {
    for (Tween* other : TweensOn(GetGameObject())) {
        if (other->IsKind(TweenKind::Value)) return;
        // This tween can be in the list too, but it is not running yet, so it is never compared
        // with itself.
        if (!other->running || other->kind != kind) continue;
        if (other->variant != variant) return;
        const TweenArgs& theirs = *other->args;
        // With equal counts, finding every key of this table in the other means that both have the
        // same keys, so one pass is enough.
        bool differs = theirs.Count() != args->Count();
        for (const auto& [key, value] : args->GetEntries()) {
            if (differs) break;
            const TweenValue* their = theirs.FindValue(key);
            // The id must be present in both tables, but its value does not count.
            differs = !their || (*their != value && key != TweenKey::tweenId);
        }
        if (differs) {
            other->Dispose();
            return;
        }
        // The same tween again: the running one goes on.
        Dispose();
    }
}

void Tween::Dispose() {
    // A second call does nothing, which the bulk functions rely on: an object with two registered
    // tables is visited twice.
    if (std::exchange(disposed, true)) return;
    const auto own = std::find(runningTweens.begin(), runningTweens.end(), args);
    if (own != runningTweens.end()) runningTweens.erase(own);
    running = false;
    GetGameObject().DestroyComponent(*this);
}

void Tween::LateUpdate() {
    if (!running || !args->Has(TweenKey::lookTarget)) return;
    if (IsKind(TweenKind::Move) || IsKind(TweenKind::Shake) || IsKind(TweenKind::Punch)) {
        LookUpdate(GetGameObject(), *args);
    }
}

// A wait cut short by a pause, or by hiding the object (which ends its coroutines), goes on for what was left.
void Tween::OnEnable() {
    paused = false;
    // A set waitRoutine means the wait was not held; starting another beside it would begin the
    // tween twice.
    if (pendingWait && !waitRoutine) Wait(pendingWait->seconds, pendingWait->restart);
}

void Tween::OnDisable() {
    if (!GetGameObject().IsActiveInHierarchy()) HoldWait();
}

void Tween::HoldWait() {
    if (!waitRoutine || !pendingWait) return;
    // A wait of 2 seconds begun at 10 and held at 10.5 has 1.5 left.
    pendingWait->seconds = waitLength - (Time::Elapsed() - waitStart);
    StopCoroutine(waitRoutine);
    waitRoutine = nullptr;
}

void Tween::Pause() {
    if (paused || disposed) return;
    // Held here, because OnDisable holds the wait only when the object itself is hidden.
    HoldWait();
    paused = true;
    SetEnabled(false);
}

void Tween::Resume() {
    // OnEnable then clears paused and picks up a held wait.
    SetEnabled(true);
}

bool Tween::IsKind(TweenKind which) const {
    return kind == TweenText::Of(which);
}

bool Tween::Matches(std::string_view prefix) const {
    return JoinedStartsWith(kind, variant, prefix);
}

std::vector<Tween*> Tween::TweensOn(GameObject& object) {
    std::vector<Tween*> found;
    for (Tween* tween : object.GetComponentsInChildren<Tween>()) {
        // The search also returns the tweens of children, which are left out here.
        if (&tween->GetGameObject() == &object) found.push_back(tween);
    }
    return found;
}

template <class Action>
void Tween::ForEachOn(GameObject& object, bool includeChildren, const Action& action) {
    // TweensOn gives a list of its own, so the action may dispose of tweens while it is walked.
    for (Tween* tween : TweensOn(object)) action(*tween);
    if (!includeChildren) return;
    for (GameObject* child : object.GetChildren()) ForEachOn(*child, true, action);
}

/// Once per registered table, as the registry stood at the start; gone objects are passed over.
template <class Action>
void Tween::ForEachRegistered(const Action& action) {
    // Gathered first, because an action that disposes of tweens erases from runningTweens, which
    // would break a loop over it.
    std::vector<Ref<GameObject>> targets;
    for (const auto& table : runningTweens) {
        if (const Ref<GameObject>* target = table->Find<Ref<GameObject>>(TweenKey::targetObject)) {
            targets.push_back(*target);
        }
    }
    for (const Ref<GameObject>& target : targets) {
        if (target) action(*target);
    }
}

const std::vector<std::shared_ptr<TweenArgs>>& Tween::GetRunningTweens() {
    return runningTweens;
}

void Tween::StopTweens() {
    ForEachRegistered([](GameObject& object) { StopTweens(object); });
    // Removes the tables that no Dispose reached, such as those whose object has gone.
    runningTweens.clear();
}

void Tween::StopTweens(GameObject& object, bool includeChildren) {
    ForEachOn(object, includeChildren, [](Tween& tween) { tween.Dispose(); });
}

void Tween::StopTweens(std::string_view prefix) {
    ForEachRegistered([prefix](GameObject& object) { StopTweens(object, prefix); });
}

void Tween::StopTweens(GameObject& object, std::string_view prefix, bool includeChildren) {
    ForEachOn(object, includeChildren, [prefix](Tween& tween) {
        if (tween.Matches(prefix)) tween.Dispose();
    });
}

void Tween::StopTweensNamed(std::string_view name) {
    ForEachRegistered([name](GameObject& object) { StopTweensNamed(object, name); });
}

void Tween::StopTweensNamed(GameObject& object, std::string_view name, bool includeChildren) {
    ForEachOn(object, includeChildren, [name](Tween& tween) {
        // The whole name must match, case included, unlike a prefix.
        if (tween.tweenName == name) tween.Dispose();
    });
}

void Tween::PauseTweens() {
    // Paused tweens stay registered, which is how ResumeTweens finds them again.
    ForEachRegistered([](GameObject& object) { PauseTweens(object); });
}

void Tween::PauseTweens(GameObject& object, bool includeChildren) {
    ForEachOn(object, includeChildren, [](Tween& tween) { tween.Pause(); });
}

void Tween::PauseTweens(std::string_view prefix) {
    ForEachRegistered([prefix](GameObject& object) { PauseTweens(object, prefix); });
}

void Tween::PauseTweens(GameObject& object, std::string_view prefix, bool includeChildren) {
    ForEachOn(object, includeChildren, [prefix](Tween& tween) {
        if (tween.Matches(prefix)) tween.Pause();
    });
}

void Tween::ResumeTweens() {
    ForEachRegistered([](GameObject& object) { ResumeTweens(object); });
}

void Tween::ResumeTweens(GameObject& object, bool includeChildren) {
    ForEachOn(object, includeChildren, [](Tween& tween) { tween.Resume(); });
}

void Tween::ResumeTweens(std::string_view prefix) {
    ForEachRegistered([prefix](GameObject& object) { ResumeTweens(object, prefix); });
}

void Tween::ResumeTweens(GameObject& object, std::string_view prefix, bool includeChildren) {
    ForEachOn(object, includeChildren, [prefix](Tween& tween) {
        if (tween.Matches(prefix)) tween.Resume();
    });
}

int Tween::CountTweens() {
    return static_cast<int>(runningTweens.size());
}

int Tween::CountTweens(std::string_view prefix) {
    // Reads the tables alone, so a tween counts for as long as it is registered, whatever has
    // become of its object.
    return static_cast<int>(std::count_if(runningTweens.begin(), runningTweens.end(), [prefix](const auto& table) {
        return JoinedStartsWith(table->template GetOr<std::string>(TweenKey::kind, {}),
                                table->template GetOr<std::string>(TweenKey::variant, {}), prefix);
    }));
}

int Tween::CountTweens(GameObject& object) {
    // Counts components on the object rather than registered tables, and leaves out its children.
    return static_cast<int>(TweensOn(object).size());
}

int Tween::CountTweens(GameObject& object, std::string_view prefix) {
    const std::vector<Tween*> tweens = TweensOn(object);
    return static_cast<int>(
        std::count_if(tweens.begin(), tweens.end(), [prefix](Tween* tween) { return tween->Matches(prefix); }));
}

}  // namespace undercut
