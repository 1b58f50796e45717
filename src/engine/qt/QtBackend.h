#pragma once

#include <QImage>
#include <QPointF>
#include <memory>

#include "engine/platform/Backend.h"
#include "engine/platform/Window.h"

class QGuiApplication;
class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

namespace undercut {

class SceneFiles;
class ScreenSaverInhibitor;
class WindowEvents;

/// The Qt Quick side of the `Window`.
class QtBackend : public Backend {
public:
    /// Throws without a window.
    static QtBackend& Get();

    explicit QtBackend(const WindowOptions& options);
    ~QtBackend() override;

    void Run();
    void Step(float seconds);
    QImage Grab();

    Prefab FindPrefab(const std::string& name) override;
    std::vector<std::string> NamesIn(const std::string& folder) const override;
    Vector2 GetCanvasSize() const override;
    void SetBackgroundColour(Color colour) override;
    bool IsOverUi(Vector2 screenPoint) const override;
    void OpenUrl(const std::string& url) override;
    void ReleaseUnusedAssets() override;
    void KeepScreenAwake(const std::string& reason) override;
    bool IsScreenKeptAwake() const override { return screenKeptAwake; }

    QQmlEngine& GetEngine() const { return *engine; }
    QQuickWindow& GetWindow() const { return *window; }
    /// The parent of the scenes on show, scaled to the window.
    QQuickItem& GetCanvas() const { return *canvas; }
    /// The canvas's twin outside the window, where scenes are built and hidden ones wait.
    QQuickItem& GetStage() const { return *stage; }

    Vector2 ToScreenPoint(QPointF windowPoint) const;
    QPointF ToWindowPoint(Vector2 screenPoint) const;

private:
    class AnimationClock;

    void OpenWindow(const WindowOptions& options);
    void FitCanvas();
    void RunFrame(float seconds);

    QGuiApplication& application;
    std::unique_ptr<AnimationClock> animationClock;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SceneFiles> files;
    std::unique_ptr<WindowEvents> events;
    std::unique_ptr<QQuickRenderControl> renderControl;  // Offscreen only: lays out each frame, and draws on demand.
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;
    std::unique_ptr<QQuickItem> stage;
    std::unique_ptr<ScreenSaverInhibitor> screenSaverInhibitor;  // Only for a window on the desktop.
    bool screenKeptAwake = false;
    bool minimised = false;
    int redrawsAfterResize = 0;  // Frames still to be drawn again, whether or not anything changed.
};

}  // namespace undercut
