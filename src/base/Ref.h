#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace undercut {

/// Thrown when a null `Ref` is used.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of anything that a `Ref` points to or that owns listeners. A copied or moved-to object is a new
/// identity, so keep targets behind pointers if their container may grow.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) noexcept {}
    // Assignment keeps each side's own identity, so there is nothing to do, for itself or another.
    Trackable& operator=(const Trackable&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable();

protected:
    /// Makes every existing `Ref` to this object null, and ends its listeners, ahead of its destruction.
    void ReleaseRefs();

private:
    friend class Lifeline;

    struct Anchor {
        std::atomic<int> holders = 1;
        bool alive = true;
    };
    mutable Anchor* anchor = nullptr;  // Made for the first Ref; outlives this object while any Ref remains.
};

/// Tells whether a `Trackable` is still alive.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Trackable* target);
    Lifeline(const Lifeline& other) noexcept;
    Lifeline(Lifeline&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept;
    ~Lifeline();

    bool IsAlive() const { return anchor && anchor->alive; }

private:
    friend class Trackable;
    static void Release(Trackable::Anchor* anchor);

    Trackable::Anchor* anchor = nullptr;
};

[[noreturn]] void ThrowNullReference();

/// A stored reference that does not own: it becomes null when its target dies, and throws when a null one is used.
/// It converts to and from a plain pointer, and `T` may be incomplete wherever the `Ref` is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), lifeline(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& owner) : Ref(owner.get()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::unique_ptr<U>& owner) : Ref(owner.get()) {}

    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!lifeline.IsAlive()) ThrowNullReference();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    Lifeline lifeline;
};

/// The object behind a pointer that must not be null; throws as a null `Ref` does.
template <class Pointer>
auto& Required(const Pointer& pointer) {
    if (!pointer) ThrowNullReference();
    return *pointer;
}

}  // namespace undercut
