/*
 * Keeps callbacks as pairs of a target and a method name, in two lists that run in parallel, and
 * turns a name into code through a registry shared by the whole program. `Invoke` looks each pair
 * up afresh and then emits to the transient listeners, which have no name and so cannot be saved.
 * A method must be registered before `Create` is called with its name.
 */
#include "model/game/SerializableAction.h"

#include <algorithm>
#include <stdexcept>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"

namespace undercut {

SerializableAction::NamedMethods& SerializableAction::Registry() {
    // A static inside the function is built on first use, so registration works even during static
    // initialisation, in whatever order the files run.
    static NamedMethods methods;
    return methods;
}

void SerializableAction::Register(std::string name, Method method) {
    Registry().emplace_back(std::move(name), std::move(method));
}

const SerializableAction::Method* SerializableAction::FindMethod(Serialisable* target, const std::string& name) {
    if (!target) return nullptr;
    for (const auto& [registeredName, method] : Registry()) {
        // One name may be registered for several classes; the first entry whose class fits the
        // target wins, and a derived object fits its base's entry.
        if (registeredName == name && method.fits(*target)) return &method;
    }
    return nullptr;
}

SerializableAction SerializableAction::Create(Serialisable& target, std::string methodName) {
    if (!FindMethod(&target, methodName)) {
        throw std::invalid_argument("A callback that cannot be saved was given: " + methodName);
    }
    return CreateUnchecked(target, std::move(methodName));
}

// A name without a registered method is accepted here, and `Invoke` then passes over it without an
// error.
SerializableAction SerializableAction::CreateUnchecked(Serialisable& target, std::string methodName) {
    SerializableAction action;
    action.Add(target, std::move(methodName));
    return action;
}

void SerializableAction::Add(Serialisable& target, std::string methodName) {
    targets.emplace_back(target);
    methodNames.push_back(std::move(methodName));
}

void SerializableAction::Remove(const Serialisable& target, const std::string& methodName) {
    // Searched from the back, so that of two equal callbacks the earlier keeps its place.
    for (int i = Count(targets) - 1; i >= 0; --i) {
        if (At(targets, i) == &target && At(methodNames, i) == methodName) {
            targets.erase(targets.begin() + i);
            methodNames.erase(methodNames.begin() + i);
            return;
        }
    }
}

void SerializableAction::AddTransient(Trackable& owner, std::function<void()> listener) {
    transientAction.Connect(owner, std::move(listener));
}

void SerializableAction::RemoveTransient(const Trackable& owner) {
    transientAction.Disconnect(owner);
}

void SerializableAction::Invoke() const {
    // A callback may change the lists.
    const auto calledTargets = targets;
    const auto calledNames = methodNames;
    for (std::size_t i = 0; i < calledTargets.size(); ++i) {
        // `FindMethod` gives null for a null target as well as for an unknown name, so neither
        // stops the callbacks that follow.
        if (const Method* method = FindMethod(calledTargets[i], calledNames[i])) method->call(*calledTargets[i]);
    }
    transientAction.Emit();
}

void SerializableAction::Serialise(Archive& archive) {
    archive("targets", targets)("methodNames", methodNames);
    archive.AfterLoad([this] { Restore(); });
}

void SerializableAction::Restore() {
    if (targets.size() != methodNames.size()) {
        Log::Error("A saved action has ", targets.size(), " targets for ", methodNames.size(), " methods");
        // Pairs are matched by index, so the surplus has no partner: 3 targets with 2 names leave
        // 2 pairs.
        const std::size_t paired = std::min(targets.size(), methodNames.size());
        targets.resize(paired);
        methodNames.resize(paired);
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The pair stays in the lists, where `Invoke` skips it for as long as no method fits.
        if (!FindMethod(targets[i], methodNames[i])) Log::Error("Cannot restore the saved callback ", methodNames[i]);
    }
}

}  // namespace undercut
