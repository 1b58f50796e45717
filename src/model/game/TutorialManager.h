#pragma once

#include <map>

#include "model/ModelObject.h"
#include "model/game/TutorialView.h"

namespace undercut {

/// Which hint pages of the tutorial the player has completed, saved with the career, and the one way to the
/// overlay that shows them. Pages are known by id; several may share one and then complete together.
class TutorialManager : public ModelObject {
public:
    // The completed pages.
    /// Adds an unknown id as not completed; a known one keeps its flag, so a loaded career keeps its progress.
    void Register(int id);
    /// False for an id that was never registered.
    bool IsCompleted(int id) const;
    /// Ignored for an id that was never registered.
    void SetCompleted(int id, bool value);
    /// Skips (true) or restarts (false) every hint, and refreshes the steps on show.
    void SetAllCompleted(bool value);
    bool IsRegistered(int id) const { return completed.contains(id); }

    // Passed on to the overlay; each does nothing while there is none.
    void OnSeasonEnd();
    void NotifyEvent(TutorialEvent event);
    /// False, with `allDone` false, without an overlay.
    bool HasStepForCurrentScreen(bool& allDone);
    void SetCurrentScreenPage(int page);
    void ShowIndexedStep(int index);
    void HideIndexedStep(int index);

    // The information popup after the first race, shown once.
    bool ShouldShowInfoPopup() const { return !infoPopupSeen; }
    void MarkInfoPopupSeen() { infoPopupSeen = true; }

    void Serialise(Archive& archive) override;

private:
    std::map<int, bool> completed;  // By page id.
    bool infoPopupSeen = false;
};

}  // namespace undercut
