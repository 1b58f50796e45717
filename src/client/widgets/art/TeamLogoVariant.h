#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class TeamColours;

/// Where a badge takes its colours from.
enum class TeamLogoMode { TeamColours = 0, FixedColours = 1 };

/// The badge of a team that the player made up: one of a set of designs, with the team's names and colours.
class TeamLogoVariant : public Behaviour {
public:
    static constexpr int kDesignCount = 12;

    void Wire(Fields& fields) override;

    /// Fixed colours are white and near-black. Team colours without any colours, or another mode, keep the colours
    /// on show, and an empty name keeps the name on show.
    void Setup(std::string_view name, std::string_view second, TeamLogoMode mode, const TeamColours* colours);
    /// Draws that design and leaves the names and colours as they were; an unknown design hides the badge.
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
