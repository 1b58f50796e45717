#pragma once

#include <vector>

#include "engine/UiFwd.h"
#include "engine/scene/Prefab.h"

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

/// The badge designs that a team the player made up may wear, by id, and the badges of a screen that show one of
/// them in the set's own mode. One prefab draws every design, so the pool lends badges of that prefab for every id.
class TeamLogoVariantSet : public Behaviour {
public:
    static int get_Count();
    /// The prefab of that design; empty for an id that no design has.
    static Prefab Find(int id);

    void Wire(Fields& fields) override;

    /// Each badge draws that design, set up with the names and colours in the set's mode; for an id that no design
    /// has, every badge is hidden.
    void Show(int id, std::string_view name, std::string_view second, const TeamColours* colours);

    TeamLogoMode mode = TeamLogoMode::TeamColours;

private:
    std::vector<Ref<TeamLogoVariant>> variants;
};

}  // namespace undercut
