#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/Ref.h"

namespace undercut {

/// Keeps a listener that has no owner connected for as long as it lives.
using Connection = std::unique_ptr<Trackable>;

/// The part of `Signal` that does not depend on its arguments. A copy starts without listeners.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) {}
    // Each keeps its own listeners, so there is nothing to do, for itself or another.
    SignalBase& operator=(const SignalBase&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~SignalBase() { Clear(); }

    /// Ends every listener of `owner`.
    void Disconnect(const Trackable& owner);
    /// Ends the listener that was connected as this method of `owner`.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Disconnect(const Trackable& owner, Method method) { Remove(owner, KeyOf(method)); }
    void Clear();
    int ListenerCount() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Slot {
        Ref<const Trackable> owner;  // Null once the listener has ended.
        MethodKey method{};
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }
    void Add(std::shared_ptr<Slot> slot);
    void Remove(const Trackable& owner, const MethodKey& method);

    std::shared_ptr<const Slots> slots;  // Replaced, never changed, so a call's snapshot costs no allocation.
};

/// A list of listeners, called in the order in which they were connected. One that is added during a call waits
/// for the next; one that has ended is not called any more.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Listens until `owner` dies or is disconnected. `listener` is a function or a method of `owner`, and may
    /// take no arguments. Connecting the same method again replaces it rather than doubling it.
    template <class Owner, class Listener>
    void Connect(Owner& owner, Listener listener) {
        auto slot = std::make_shared<TypedSlot>();
        slot->owner = &owner;
        if constexpr (!std::is_member_function_pointer_v<Listener>) {
            if constexpr (std::is_invocable_v<Listener&, Args...>) {
                slot->call = std::move(listener);
            } else {
                slot->call = [listener = std::move(listener)](Args...) mutable { listener(); };
            }
        } else {
            slot->method = KeyOf(listener);
            Remove(owner, slot->method);
            if constexpr (std::is_invocable_v<Listener, Owner&, Args...>) {
                slot->call = [&owner, listener](Args... args) { (owner.*listener)(args...); };
            } else {
                slot->call = [&owner, listener](Args...) { (owner.*listener)(); };
            }
        }
        Add(std::move(slot));
    }

    template <class Listener>
    [[nodiscard]] Connection Connect(Listener listener) {
        auto connection = std::make_unique<Trackable>();
        Connect(*connection, std::move(listener));
        return connection;
    }

    void Emit(Args... args) const {
        if (!slots) return;
        const auto snapshot = slots;
        for (const auto& slot : *snapshot) {
            if (slot->owner) static_cast<TypedSlot&>(*slot).call(args...);
        }
    }

private:
    struct TypedSlot : Slot {
        std::function<void(Args...)> call;
    };
};

/// Calls a one-shot callback, if there is one, having emptied it first so that the call may set the next.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args) {
    if (auto taken = std::exchange(callback, nullptr)) taken(std::forward<Args>(args)...);
}

}  // namespace undercut
