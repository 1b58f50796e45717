#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "base/Ref.h"

namespace undercut {

/// What a coroutine waits for. It resumes on the first later frame on which `isOver` holds.
class Wait {
public:
    explicit Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}

    std::function<bool()> isOver;
};

Wait NextFrame();
/// Follows the time scale.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

/// A function spread over frames. It may `co_await` a `Wait` or another `Coroutine`, and should take its parameters
/// by value, since it outlives its caller.
class [[nodiscard]] Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Coroutine&& inner);

        std::function<bool()> isOver;
        std::int64_t waitingSince = 0;  // Frame number.
        std::unique_ptr<Coroutine> child;
        std::exception_ptr failure;
    };

    Coroutine(Coroutine&& other) noexcept;
    Coroutine& operator=(Coroutine&&) = delete;
    ~Coroutine();

    /// Runs on if the wait is over, unless `stopped` becomes true. Returns whether the function has ended.
    bool Advance(const bool& stopped);

private:
    explicit Coroutine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// A started coroutine; a `Ref` to it becomes null when it ends.
class RunningCoroutine : public Trackable {
public:
    explicit RunningCoroutine(Coroutine routine) : routine(std::move(routine)) {}

    void Resume();
    void Stop() { ended = true; }
    bool HasEnded() const { return ended; }

private:
    Coroutine routine;
    bool ended = false;
};

}  // namespace undercut
