#pragma once

#include <vector>

#include "client/ui/navigation/DetailScreenBase.h"
#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class DriverStatStepper;
class PersonCard;
class RatingGauge;
class TraitView;
class UiItemList;

/// One of the three tabs about the driver who is the screen's data. Its action button opens the person editor.
class DriverScreenBase : public DetailScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;

protected:
    virtual void ShowDriver(Driver& driver) = 0;
    void OnActionPressed() override;

    Ref<PersonCard> personCard;

private:
    Ref<Button> teamButton;
};

/// A driver's attributes, what modifies them, and for the player's own drivers their development.
class DriverDetailScreen : public DriverScreenBase {
public:
    void Wire(Fields& fields) override;

    void PlayCardAnimation();
    /// Redraws the screen, marking what each attribute has just gained.
    void ShowGains(const std::vector<int>& gains);

private:
    void ShowDriver(Driver& driver) override;
    void ShowDevelopment(const Driver& driver);

    Ref<DriverStatStepper> attributes;
    Ref<UiItemList> modifiers;
    Ref<GameObject> developmentPanel, noDevelopmentObject, notOwnDriverObject;
    Ref<RatingGauge> developmentGauge;
    Ref<Label> bankedPointsText;
    Ref<Button> improveButton;
};

/// A driver's traits, one to a slot.
class DriverTraitsScreen : public DriverScreenBase {
public:
    void Wire(Fields& fields) override;

private:
    void ShowDriver(Driver& driver) override;

    std::vector<Ref<TraitView>> traitViews;
    std::vector<Ref<GameObject>> traitCards;  // The card of each view, by slot.
};

/// A driver's past seasons, the latest first, under their totals.
class DriverCareerScreen : public DriverScreenBase {
public:
    void Wire(Fields& fields) override;

private:
    void ShowDriver(Driver& driver) override;

    Ref<UiItemList> seasons;
    Ref<Label> racesText, winsText, podiumsText, titlesText;
};

}  // namespace undercut
