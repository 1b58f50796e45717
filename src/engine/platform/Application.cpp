/*
 * Passes the game's wishes on to the current `Backend`, which is looked up at each call, so that
 * without one a call does nothing or gives a fallback. The quit flag and the URL opener are kept
 * here instead and outlast a window, which is why a new one has to cancel an old quit before it
 * runs.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <utility>

#include "engine/platform/Backend.h"

namespace undercut::Application {
namespace {

std::atomic<bool> quitRequested = false;  // A worker thread's logged exception may set it.
std::function<void(const std::string&)> urlOpener;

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
    // A set opener wins even while a window exists, so no address reaches the desktop until it is
    // emptied.
    if (urlOpener) {
        urlOpener(url);
    } else if (Backend* backend = Backend::Find()) {
        backend->OpenUrl(url);
    }
}

void SetUrlOpener(std::function<void(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

void ReleaseUnusedAssets() {
    if (Backend* backend = Backend::Find()) backend->ReleaseUnusedAssets();
}

void KeepScreenAwake(const std::string& reason) {
    if (Backend* backend = Backend::Find()) backend->KeepScreenAwake(reason);
}

bool IsScreenKeptAwake() {
    const Backend* backend = Backend::Find();
    return backend && backend->IsScreenKeptAwake();
}

}  // namespace undercut::Application
