#pragma once

#include "client/ui/popups/AnimatedPanel.h"
#include "engine/UiFwd.h"

namespace undercut {

class Driver;
class TraitEntry;
enum class TraitId;

/// The icon of a trait, which is faded while the trait is not in force.
class TraitIconView : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Setup(TraitId id, bool active);

private:
    Ref<Image> image;
    Ref<GameObject> inactiveObject;
};

/// One trait of a driver: its story, its effects and how long it lasts.
class TraitView : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Null shows an empty slot, worded for whether the driver holds any other trait.
    void SetTrait(const TraitEntry* trait, Driver& driver);
    /// A trait that the driver would gain, as it would then be.
    void SetComingTrait(const TraitEntry& trait, Driver& driver);

private:
    void ShowContent(const TraitEntry& trait, Driver& driver, bool inForce);

    Ref<GameObject> emptyObject, contentObject;
    Ref<Label> emptyText;
    Ref<TraitIconView> traitIcon;
    Ref<Label> nameText, kindText, descriptionText, statusText;
    Ref<GameObject> attributeRow, marketabilityRow, wageRow;
    Ref<Label> attributeText, marketabilityText, wageText;
};

/// A `TraitView` over the screen.
class TraitPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void Show(const TraitEntry& trait, Driver& driver);
    void ShowComing(const TraitEntry& trait, Driver& driver);

private:
    Ref<TraitView> view;
    Ref<Button> closeButton;
};

/// A trait that was gained or lost, which opens its popup when pressed.
class TraitChangeRow : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Setup(TraitId id, Driver& driver, bool gained);

private:
    Ref<TraitIconView> traitIcon;
    Ref<Label> nameText, changeText;
    Ref<Button> button;
};

}  // namespace undercut
