#pragma once

#include <array>

#include "engine/UiFwd.h"

namespace undercut {

class Team;
class TeamColours;

/// A team's car from the side, in its livery and with its sponsors' decals.
class TintedTextureImage : public Behaviour {
public:
    static constexpr int kDecalCount = 6;

    void Wire(Fields& fields) override;

    void SetTeam(const Team& team);

    // The steps of `SetTeam`, for a livery that belongs to no team of the running game.
    void ApplyColours(const TeamColours& colours);
    /// Shows a row of the texture path table; an unknown id shows no car.
    void LoadTexture(int id);
    void ShowSponsorDecals(const Team& team);

private:
    Ref<GameObject> drawing;
    Ref<Image> body, pattern, accents, wings;
    std::array<Ref<Image>, kDecalCount> decalImages;  // By sponsor slot.
};

}  // namespace undercut
