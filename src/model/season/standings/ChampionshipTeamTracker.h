#pragma once

#include <vector>

namespace undercut {

class Archive;
class Championship;
class Team;

/// The teams of a championship in order of the quality of their staff. The rivals' staff is drawn at random, so the
/// ranking is saved rather than drawn again on loading.
class ChampionshipTeamTracker {
public:
    struct Entry {
        int teamId = -1;
        float value = 0.0f;  // 0 to 1.

        void Serialise(Archive& archive);
    };

    void Build(const Championship& championship);
    /// Rates the same teams again.
    void Update();

    int GetCount() const;
    /// The team's place, from 1; 0 when it is not tracked.
    int IndexOfTeam(const Team& team) const;
    const std::vector<Entry>& GetEntries() const { return entries; }

    /// Whether a team has more than one place.
    bool HasRepeatedTeam() const;
    void Serialise(Archive& archive);

private:
    std::vector<Entry> entries;  // Best first.
};

}  // namespace undercut
