#include "engine/platform/Application.h"

#include <atomic>

#include "engine/platform/Backend.h"

namespace undercut::Application {
namespace {

std::atomic<bool> quitRequested = false;  // A worker thread's logged exception may set it.

}  // namespace

void Quit() {
    quitRequested = true;
}
bool IsQuitRequested() {
    return quitRequested;
}
void CancelQuit() {
    quitRequested = false;
}

Vector2 GetCanvasSize() {
    return Backend::Find() ? Backend::Find()->GetCanvasSize() : Vector2{CanvasWidth, LeastCanvasHeight};
}

void SetBackgroundColour(Color colour) {
    if (Backend* backend = Backend::Find()) backend->SetBackgroundColour(colour);
}

void OpenUrl(const std::string& url) {
    if (Backend* backend = Backend::Find()) backend->OpenUrl(url);
}

void ReleaseUnusedAssets() {
    if (Backend* backend = Backend::Find()) backend->ReleaseUnusedAssets();
}

}  // namespace undercut::Application
