#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class PersonCard;
class RatingGauge;
class UiItemList;

/// What the last race did for a driver: the result, the development points gained and the changes of trait.
class SessionResultCard : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// The card must be active, for its gauge to play.
    void SetDriver(Driver& shown);

private:
    Coroutine PlayDevelopment();
    void ShowPoints(int gained, int stillToCome);

    Ref<PersonCard> personCard;
    Ref<Label> resultText, pointsText, gainText;
    Ref<RatingGauge> developmentGauge;
    Ref<Animator> pointAnimator;
    Ref<UiItemList> traitRows;

    Ref<Driver> driver;
};

}  // namespace undercut
