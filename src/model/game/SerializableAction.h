#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Serialisable.h"
#include "base/Signal.h"

namespace undercut {

/// A list of callbacks that survives a save: each is an object and the registered name of one of its methods.
class SerializableAction {
public:
    /// Allows a method to be stored under a name. A saved file can bind nothing that was not registered.
    template <class T>
    static void RegisterMethod(std::string name, void (T::*method)()) {
        Register(std::move(name), {[](Serialisable& target) { return dynamic_cast<T*>(&target) != nullptr; },
                                   [method](Serialisable& target) { (dynamic_cast<T&>(target).*method)(); }});
    }

    /// Throws `std::invalid_argument` unless the method is registered for the target's class.
    static SerializableAction Create(Serialisable& target, std::string methodName);
    static SerializableAction CreateUnchecked(Serialisable& target, std::string methodName);

    void Add(Serialisable& target, std::string methodName);
    /// Removes the last such callback.
    void Remove(const Serialisable& target, const std::string& methodName);
    /// Transient listeners run after the others, last only as long as their owner and are not saved.
    void AddTransient(Trackable& owner, std::function<void()> listener);
    void RemoveTransient(const Trackable& owner);

    void Invoke() const;
    const std::vector<Ref<Serialisable>>& GetTargets() const { return targets; }

    void Serialise(Archive& archive);

private:
    struct Method {
        std::function<bool(Serialisable&)> fits;
        std::function<void(Serialisable&)> call;
    };
    using NamedMethods = std::vector<std::pair<std::string, Method>>;

    static NamedMethods& Registry();
    static void Register(std::string name, Method method);
    static const Method* FindMethod(Serialisable* target, const std::string& name);
    void Restore();

    std::vector<Ref<Serialisable>> targets;
    std::vector<std::string> methodNames;  // One for each target.
    Signal<> transientAction;
};

}  // namespace undercut
