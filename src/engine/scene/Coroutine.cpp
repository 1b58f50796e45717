#include "engine/scene/Coroutine.h"

#include "base/Log.h"
#include "base/Time.h"

namespace undercut {

namespace {

// A wait of a whole number of frames must end on its last frame, although a float sum of frame times can come out a
// hair short of it (six frames of 1/30 s leave 0.2 s minus a rounding error).
constexpr float kWaitToleranceSeconds = 1e-5f;

}  // namespace

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait WaitSeconds(float seconds) {
    return Wait([left = seconds]() mutable { return (left -= Time::DeltaTime()) <= kWaitToleranceSeconds; });
}

Wait WaitRealSeconds(float seconds) {
    return Wait([left = seconds]() mutable { return (left -= Time::UnscaledDeltaTime()) <= kWaitToleranceSeconds; });
}

Coroutine Coroutine::promise_type::get_return_object() {
    return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
}

std::suspend_always Coroutine::promise_type::await_transform(const Wait& wait) {
    isOver = wait.isOver;
    waitingSince = Time::FrameCount();
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(Coroutine&& inner) {
    child = std::make_unique<Coroutine>(std::move(inner));
    return {};
}

Coroutine::Coroutine(Coroutine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Coroutine::~Coroutine() {
    if (handle) handle.destroy();
}

bool Coroutine::Advance(const bool& stopped) {
    promise_type& promise = handle.promise();
    if (promise.isOver && (promise.waitingSince == Time::FrameCount() || !promise.isOver())) return false;
    promise.isOver = nullptr;

    while (!stopped && !promise.isOver) {
        if (promise.child) {
            if (!promise.child->Advance(stopped) || stopped) return false;
            promise.child.reset();
        }
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (handle.done()) return true;
    }
    return false;
}

void RunningCoroutine::Resume() {
    if (ended) return;
    try {
        if (routine.Advance(ended)) ended = true;
    } catch (const std::exception& exception) {
        ended = true;
        Log::Exception(exception);
    }
}

}  // namespace undercut
