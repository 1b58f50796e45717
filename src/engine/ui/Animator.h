#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Strings.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class Properties;

/// Plays the timed states of a `StateAnimator` block, on real time; the scene draws each from its name and progress.
/// Every activation starts again in the first state with the flags at their defaults. While its object is inactive,
/// and for names that it does not have, it ignores commands.
class Animator : public Behaviour {
public:
    /// A state, and the ways into and out of it.
    struct State {
        void Wire(Fields& fields);

        std::string name;
        float seconds = 0;
        bool loop = false;
        std::string trigger;   // Entered by this trigger; "*" takes any.
        std::string when;      // Entered when this flag is raised.
        std::string unless;    // Entered when this flag is lowered.
        std::string next;      // Follows once the state has played.
        std::string branchOn;  // While this flag is raised...
        std::string branchTo;  // ...this state follows instead.
    };
    /// What a name of the states is to them.
    enum class ParameterType { Bool = 0, Trigger = 1 };
    /// The trigger of a state that any trigger enters, when no state has that one by name.
    static constexpr std::string_view kAnyTrigger = "*";

    /// The number that stands for a state's name, for callers that keep names as numbers.
    static constexpr std::int32_t StringToHash(std::string_view name) { return Strings::StableHash(name); }

    Animator();
    ~Animator() override;
    void Wire(Fields& fields) override;
    /// Sets up an animator that has no scene file. `raisedFlags` are those that start true.
    void Define(std::vector<State> newStates, std::vector<std::string> raisedFlags = {});

    /// Acts at once, so no trigger is ever left pending.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;
    void Play(std::string_view state, float normalisedTime = 0);

    const std::vector<State>& GetStates() const { return states; }
    const std::string& GetState() const;
    bool IsInState(std::string_view state) const { return GetState() == state; }
    /// 1 when the state has played once; it keeps counting after that.
    float GetNormalisedTime() const;

    float speed = 1;

protected:
    void Update() override;
    void OnDisable() override;

private:
    template <class Predicate>
    bool EnterFirst(Predicate matches, float normalisedTime = 0);
    void Restart();
    void Enter(std::size_t index, float normalisedTime);
    void Draw();

    std::unique_ptr<Properties> block;
    std::vector<State> states;
    std::vector<std::string> raised;
    std::map<std::string, bool, std::less<>> flags;
    std::size_t current = 0;
    float elapsed = 0;  // Seconds in the current state.
    float drawnProgress = -1;
};

}  // namespace undercut
