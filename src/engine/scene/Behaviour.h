#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace undercut {

class Coroutine;
class Fields;
class GameObject;
class RunningCoroutine;
class Transform;
class Value;

/// Logic attached to a `GameObject`. An exception that leaves one of its callbacks is logged and ends that call only.
class Behaviour : public Trackable {
public:
    Behaviour();
    ~Behaviour() override;

    /// Lists the fields that a scene file fills in. Runs once, on loading, for children before their parents.
    virtual void Wire(Fields& fields);

    // The object that carries the behaviour; none yet in a constructor.
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    template <class T>
    T* GetComponent() const;
    void SetActive(bool active);
    bool IsActiveSelf() const;
    void SetProperty(std::string_view property, const Value& value);

    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const;

    /// Runs `routine` up to its first wait. It ends with the object's deactivation; an inactive object starts none.
    Ref<RunningCoroutine> StartCoroutine(Coroutine routine);
    /// Does nothing for one that has already ended.
    void StopCoroutine(const Ref<RunningCoroutine>& routine);
    void StopAllCoroutines();

protected:
    /// At the object's first activation. All behaviours activated together wake before any is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Before the first `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// After every `LateUpdate`, for cameras.
    virtual void Render() {}
    virtual void OnDisable() {}
    /// Only after `Awake` has run.
    virtual void OnDestroy() {}
    /// The window was minimised (true) or restored (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// The behaviour's own enabled flag changed, whether or not its object is active.
    virtual void OnEnabledChanged() {}

private:
    friend class GameObject;
    friend class World;

    void Invoke(void (Behaviour::*callback)());
    void WakeIfDue();
    void SyncRunning();
    void ResumeCoroutines();
    void SetEnabledNow(bool isEnabled);

    GameObject* gameObject = nullptr;
    std::vector<std::shared_ptr<RunningCoroutine>> coroutines;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;    // Between OnEnable and OnDisable.
    bool scheduled = false;  // In the world's frame list.
    bool destroyed = false;  // Waits for the end of the frame to be deleted.
};

/// The behaviour classes that scene files can name.
namespace BehaviourRegistry {

using Factory = std::unique_ptr<Behaviour> (*)();

bool Add(std::string_view type, Factory factory);
/// Null for an unknown type.
std::unique_ptr<Behaviour> Create(std::string_view type);

}  // namespace BehaviourRegistry

/// Lets scene files attach `Type` by its name. Goes in the class's source file.
#define REGISTER_BEHAVIOUR(Type)                            \
    [[maybe_unused]] static const bool Type##IsRegistered = \
        BehaviourRegistry::Add(#Type, []() -> std::unique_ptr<Behaviour> { return std::make_unique<Type>(); })

}  // namespace undercut
