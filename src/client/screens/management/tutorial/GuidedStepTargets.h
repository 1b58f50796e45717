#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class TutorialManager;

/// One hint of the tutorial: a page whose completion the career's `TutorialManager` keeps under `pageId`. Pages
/// that share an id complete together. It needs a running game, which the overlay guarantees.
class GuidedStepTargets : public Behaviour {
public:
    void Wire(Fields& fields) override;

    // Completion.
    void Register();
    bool IsCompleted() const;
    void SetCompleted(bool value);
    bool IsCompletedIn(const TutorialManager& manager) const;
    /// Called on every page of a step when the player turns the hints back on.
    virtual void ResetCompleted() { SetCompleted(false); }

    // Showing.
    /// A page of number 0 shows on every page of its step.
    bool BelongsToPage(int page) const { return pageNumber == 0 || pageNumber == page; }
    /// Shows the page exactly when it is not completed and belongs to the page; returns whether it is completed.
    bool RefreshVisibility(int currentPage);
    virtual void OnStepShown() {}
    virtual void OnStepHidden() {}
    /// Where a used pointer flies to.
    void set_Anchor(GameObject* newAnchor) { anchor = newAnchor; }

    int pageId = 0;
    int pageNumber = 1;

protected:
    static TutorialManager& Manager();
    static void PlayCue();

    Ref<GameObject> anchor;
};

}  // namespace undercut
