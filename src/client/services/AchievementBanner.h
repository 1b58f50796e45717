#pragma once

#include <string>

#include "engine/UiFwd.h"

namespace undercut {

/// Announces an achievement at the top of the window for a few seconds, without taking any press.
class AchievementBanner : public Behaviour {
public:
    static void Show(const std::string& name);
    void Wire(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Label> nameText;
    Ref<Animator> animator;
};

}  // namespace undercut
