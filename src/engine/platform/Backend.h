#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"

namespace undercut {

class Prefab;

/// What the engine needs of the toolkit that draws it. There is one while a `Window` exists.
class Backend {
public:
    /// Null without a window.
    static Backend* Find();

    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// Empty if there is no such file.
    virtual Prefab FindPrefab(const std::string& name) = 0;
    virtual std::vector<std::string> NamesIn(const std::string& folder) const = 0;

    virtual Vector2 GetCanvasSize() const = 0;
    virtual void SetBackgroundColour(Color colour) = 0;
    virtual bool IsOverUi(Vector2 screenPoint) const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ReleaseUnusedAssets() = 0;
    /// Until the window closes.
    virtual void KeepScreenAwake(const std::string& reason) = 0;
    virtual bool IsScreenKeptAwake() const = 0;
};

}  // namespace undercut
