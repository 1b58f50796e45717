/*
 * Holds the completed flag of each tutorial page and passes requests on to the overlay. The flags
 * live here and are saved, while the overlay is looked up for each call, since it may come and go
 * during a career. A page has to be registered before its flag can be set.
 */
#include "model/game/TutorialManager.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/Service.h"

namespace undercut {

namespace {

TutorialView* FindOverlay() {
    return Service<TutorialView>::Find();
}

}  // namespace

void TutorialManager::Register(int id) {
    Log::MessageFormat("Tutorial page {} registered", id);
    completed.try_emplace(id, false);
}

bool TutorialManager::IsCompleted(int id) const {
    // `find` rather than `[]`, which would register the id merely by asking.
    const auto entry = completed.find(id);
    return entry != completed.end() && entry->second;
}

void TutorialManager::SetCompleted(int id, bool value) {
    if (const auto entry = completed.find(id); entry != completed.end()) entry->second = value;
}

void TutorialManager::SetAllCompleted(bool value) {
    for (auto& entry : completed) entry.second = value;
    // Comes after the flags have changed, as the overlay shows or hides its steps by them. Without
    // an overlay the flags still change.
    if (TutorialView* overlay = FindOverlay()) overlay->RefreshScreenSteps();
}

void TutorialManager::OnSeasonEnd() {
    if (TutorialView* overlay = FindOverlay()) overlay->CompleteStepsOfYear();
}

void TutorialManager::NotifyEvent(TutorialEvent event) {
    if (TutorialView* overlay = FindOverlay()) overlay->NotifyEvent(event);
}

bool TutorialManager::HasStepForCurrentScreen(bool& allDone) {
    // Set before the lookup, so the caller gets a defined value even when no overlay fills it in.
    allDone = false;
    TutorialView* overlay = FindOverlay();
    return overlay && overlay->HasStepForCurrentScreen(allDone);
}

void TutorialManager::SetCurrentScreenPage(int page) {
    if (TutorialView* overlay = FindOverlay()) overlay->SetCurrentScreenPage(page);
}

void TutorialManager::ShowIndexedStep(int index) {
    if (TutorialView* overlay = FindOverlay()) overlay->ShowIndexedStep(index);
}

void TutorialManager::HideIndexedStep(int index) {
    if (TutorialView* overlay = FindOverlay()) overlay->HideIndexedStep(index);
}

void TutorialManager::Serialise(Archive& archive) {
    archive("completed", completed)("infoPopupSeen", infoPopupSeen);
}
UNDERCUT_SAVED_TYPE(TutorialManager);

}  // namespace undercut
