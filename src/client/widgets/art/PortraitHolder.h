#pragma once

#include "engine/UiFwd.h"
#include "text/Gender.h"

namespace undercut {

class Person;
class Portrait;
class TeamColours;
class TeamLogo;

/// Shows a person's face in their team's kit. It keeps no reference to them, so there is nothing to clear.
class PortraitHolder : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPerson(const Person& person);
    /// Previews a face that is being edited, at the age being edited. The player wears `colours` if they are given.
    void Build(const Person& person, const Portrait& portrait, Gender gender, int age,
               const TeamColours* colours = nullptr);

private:
    Ref<Image> backHair, head, brows, facialHair, hair, accessory;
    Ref<Image> kitBase, kitDetail, kitSeams;
    Ref<TeamLogo> kitLogo;
    Ref<GameObject> helmet;
    Ref<Image> helmetBase, helmetDesign;
    Ref<TeamLogo> helmetLogo;
    Ref<Image> staffBadge, lanyard;
};

}  // namespace undercut
