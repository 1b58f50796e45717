#pragma once

#include <string_view>

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class Team;

/// One place in a ranking of teams or drivers; pressing it opens the team or the driver.
class RankingRowButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetTeam(Team& team, int position);
    /// For one of a team's cars.
    void SetTeamWithNumber(Team& team, int number, int position, bool highlight);
    void SetPerson(Driver& driver, int position);

private:
    void Show(std::string_view name, Color colour, int position, bool highlight);
    void LinkTo(std::string_view screen, Trackable& subject);

    Ref<GameObject> highlightObject;
    Ref<Graphic> colourGraphic;
    Ref<Label> nameText;
    Ref<Label> positionText;
    Ref<Button> button;
};

}  // namespace undercut
