#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class TeamColours;

/// The badge of a team that the player made up: one of a set of designs, with the team's names and colours.
class TeamLogoVariant : public Behaviour {
public:
    static constexpr int kDesignCount = 12;

    void Wire(Fields& fields) override;

    /// Without colours the badge is white and near-black. An empty name leaves the one on show, and an unknown design
    /// hides the badge.
    void Show(int design, std::string_view name, std::string_view second, const TeamColours* colours);
    /// Draws that design and leaves the names and colours as they were.
    void SetDesign(int newDesign);
    /// -1 before the first.
    int GetDesign() const { return design; }

private:
    Ref<GameObject> drawing;
    Ref<Image> outline, field, charge;
    Ref<Label> nameText, secondText;
    int design = -1;
};

}  // namespace undercut
