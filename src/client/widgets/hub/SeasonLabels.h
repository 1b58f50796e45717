#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class CountryFlagImage;

/// Names the player's next round; out of sight once the season is over.
class SeasonProgressLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<GameObject> root;
    Ref<Label> roundText, circuitText;
};

/// Names the weekend and its session; out of sight away from the track.
class CurrentEventHeader : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<GameObject> contentObject;
    Ref<CountryFlagImage> flagImage;
    Ref<Label> circuitText, sessionTypeText;
};

/// A count for one tier, with the tier's icon and name.
class ChampionshipTierLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Set(int tier, int number);

private:
    Ref<Image> tierIcon;
    Ref<Label> tierNameText, numberText;
};

}  // namespace undercut
