#pragma once

#include <deque>
#include <string>

#include "engine/UiFwd.h"

namespace undercut {

/// Announces an achievement at the top of the window for a few seconds, without taking any press. Achievements won
/// together are announced one after another, in the order won.
class AchievementBanner : public Behaviour {
public:
    static void Show(const std::string& name);
    void Wire(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Label> nameText;
    Ref<Animator> animator;
    std::deque<std::string> waiting;  // To be announced after this one.
};

}  // namespace undercut
