#include "engine/qt/QtBackend.h"

#include <malloc.h>
#include <QAnimationDriver>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <clocale>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/qt/ItemTree.h"
#include "engine/qt/QtValues.h"
#include "engine/qt/QtVisual.h"
#include "engine/qt/RasterItems.h"
#include "engine/qt/SceneBuilder.h"
#include "engine/qt/SceneFiles.h"
#include "engine/qt/ScreenSaverInhibitor.h"
#include "engine/qt/WindowEvents.h"
#include "engine/scene/World.h"

namespace undercut {
namespace {

constexpr int MillisecondsPerSecond = 1000;
constexpr double NanosecondsPerSecond = 1e9;
constexpr float LongestFrameSeconds = 1.0f / 3;  // A longer stall is not caught up with.
constexpr QSize SmallestWindow{WindowOptions::kSmallestWidth, WindowOptions::kSmallestHeight};
constexpr QRgb FirstBackground = 0x0b0e16;
/// Blocks from this size up get pages of their own, which go back to the system as soon as they are freed.
constexpr int SmallestMappedBlock = 128 << 10;

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) return Log::Error(message.toStdString());
    // Outside a desktop session Qt remarks on a missing runtime folder, which the game does not use.
    const bool matters = type == QtWarningMsg && !message.startsWith("QStandardPaths");
    Log::Write(matters ? LogType::Warning : LogType::Message, message.toStdString());
}

// Qt Quick does not survive a second application object, so the first serves every window of the process.
QGuiApplication& StartQt(const WindowOptions& options) {
    if (qGuiApp) return *qGuiApp;
    static char programName[] = "undercut";
    static char* arguments[] = {programName, nullptr};
    static int argumentCount = 1;

    // A track load, a render target or a mesh is many megabytes that live as long as a screen, and a sprite's picture
    // or a batch of the interface's vertices a hundred kilobytes or more. Left to itself malloc raises this threshold
    // to the largest block freed so far, and from then on places such blocks among the small ones, where the holes
    // they leave pin the heap: every weekend would leave the hub larger.
    mallopt(M_MMAP_THRESHOLD, SmallestMappedBlock);
    // A saved game is read on a worker thread, which malloc would give a heap of its own: the loaded game would lie
    // there while the old one's pages stayed in the main heap. With one heap for all threads, it fills their place.
    mallopt(M_ARENA_MAX, 1);
    qInstallMessageHandler(LogQtMessage);
    qputenv("QSG_RENDER_LOOP", "basic");  // One thread, whose animations follow our clock.
    if (options.offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    static auto* application = new QGuiApplication(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");  // Qt adopts the user's locale, which would change how data files are read.

    QFont font("Inter");
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
    return *application;
}

}  // namespace

/// Advances QML's animations by the game's frames instead of by the wall clock.
class QtBackend::AnimationClock : public QAnimationDriver {
public:
    void Advance(float seconds) {
        milliseconds += seconds * MillisecondsPerSecond;
        if (isRunning()) advance();
    }
    qint64 elapsed() const override { return static_cast<qint64>(milliseconds); }

protected:
    void start() override {
        milliseconds = 0;
        QAnimationDriver::start();
    }

private:
    double milliseconds = 0;
};

QtBackend& QtBackend::Get() {
    return static_cast<QtBackend&>(Required(Backend::Find()));
}

QtBackend::QtBackend(const WindowOptions& options)
    : application(StartQt(options)),
      animationClock(std::make_unique<AnimationClock>()),
      engine(std::make_unique<QQmlEngine>()),
      files(std::make_unique<SceneFiles>(*engine, options.extraSceneFolders)),
      events(std::make_unique<WindowEvents>(*this)),
      canvas(std::make_unique<QQuickItem>()),
      stage(std::make_unique<QQuickItem>()) {
    Application::CancelQuit();
    animationClock->install();
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) Log::Error(warning.toString().toStdString());
    });
    OpenWindow(options);
    if (options.sound && !options.offscreen) Mixer::Open();
}

QtBackend::~QtBackend() {
    World::Clear();
    Mixer::Close();
    window->disconnect(events.get());
    window->removeEventFilter(events.get());
}

void QtBackend::OpenWindow(const WindowOptions& options) {
    if (options.offscreen) renderControl = std::make_unique<QQuickRenderControl>();
    window = renderControl ? std::make_unique<QQuickWindow>(renderControl.get()) : std::make_unique<QQuickWindow>();
    window->setTitle(ToQString(options.title));
    window->setIcon(QIcon(ToQString(Resources::PathOf("sprites/AppIcon.svg").string())));
    window->setColor(FirstBackground);
    window->setMinimumSize(SmallestWindow);
    WindowOptions fitted = options;
    // Without a window manager that keeps it on the screen, a larger window would leave its far edges, and the
    // buttons along them, out of reach.
    if (options.fitsScreen && !renderControl && window->screen()) {
        const QSize room = window->screen()->availableGeometry().size();
        fitted.FitInto(room.width(), room.height());
        if (fitted.width != options.width || fitted.height != options.height)
            Log::MessageFormat("The window opens at {}x{}, as much as the screen has room for", fitted.width,
                               fitted.height);
    }
    window->resize(fitted.width, fitted.height);
    window->installEventFilter(events.get());
    canvas->setParentItem(window->contentItem());
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    FitCanvas();

    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
        QObject::connect(window.get(), resized, events.get(), [this] { FitCanvas(); });
    }
    QObject::connect(window.get(), &QWindow::screenChanged, events.get(), [this] { FitCanvas(); });
    QObject::connect(window.get(), &QWindow::windowStateChanged, events.get(), [this](Qt::WindowState state) {
        if (std::exchange(minimised, state == Qt::WindowMinimized) != minimised) World::NotifyPause(minimised);
    });
    if (!renderControl) window->show();
}

void QtBackend::FitCanvas() {
    const QSizeF room = window->size().expandedTo({1, 1});
    const qreal scale =
        std::min(room.width() / Application::CanvasWidth, room.height() / Application::LeastCanvasHeight);
    const QSizeF size(Application::CanvasWidth,
                      std::min<qreal>(std::round(room.height() / scale), Application::GreatestCanvasHeight));
    const QSize bars = ((room - size * scale) / 2).toSize();

    canvas->setSize(size);
    canvas->setScale(scale);
    canvas->setPosition(QPointF(bars.width(), bars.height()));
    canvas->setClip(!bars.isNull());
    stage->setSize(size);
    RasterItem::SetPixelsPerUnit(scale * window->devicePixelRatio(), *canvas);
    redrawsAfterResize = 2;
}

void QtBackend::Run() {
    QEventLoop loop;
    // Timed in nanoseconds from one start: whole milliseconds a frame would lose up to one in each, and run the game's
    // clock some 1.5 % slow.
    QElapsedTimer clock;
    qint64 lastFrameNanoseconds = 0;
    QTimer frameTimer;
    frameTimer.setTimerType(Qt::PreciseTimer);
    frameTimer.callOnTimeout([&] {
        const qint64 now = clock.nsecsElapsed();
        const double seconds = static_cast<double>(now - lastFrameNanoseconds) / NanosecondsPerSecond;
        lastFrameNanoseconds = now;
        RunFrame(std::min(static_cast<float>(seconds), LongestFrameSeconds));
        if (Application::IsQuitRequested()) loop.quit();
    });
    clock.start();
    frameTimer.start(MillisecondsPerSecond / Time::TargetFrameRate);
    loop.exec();
    World::NotifyQuit();
}

void QtBackend::Step(float seconds) {
    RunFrame(seconds);
    application.processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtBackend::RunFrame(float seconds) {
    animationClock->Advance(seconds);
    World::Step(seconds);
    SceneBuilder::AdoptLateItems();
    QtVisual::PutAwayHiddenScenes();
    if (renderControl) renderControl->polishItems();
    // The first picture drawn after a resize can still be of the old size, as with software rendering under X, and a
    // screen at rest draws no other: the window would show a cut or shifted picture until something moved.
    if (redrawsAfterResize > 0) {
        --redrawsAfterResize;
        window->update();
    }
}

QImage QtBackend::Grab() {
    return window->grabWindow();
}

Prefab QtBackend::FindPrefab(const std::string& name) {
    return files->FindPrefab(name);
}
std::vector<std::string> QtBackend::NamesIn(const std::string& folder) const {
    return files->NamesIn(folder);
}

Vector2 QtBackend::GetCanvasSize() const {
    return {Application::CanvasWidth, static_cast<float>(canvas->height())};
}

void QtBackend::SetBackgroundColour(Color colour) {
    window->setColor(ToQColor(colour.WithAlpha(1)));
}

bool QtBackend::IsOverUi(Vector2 screenPoint) const {
    return ItemTree::FindPressTarget(*canvas, ToWindowPoint(screenPoint)) != nullptr;
}

void QtBackend::OpenUrl(const std::string& url) {
    if (!renderControl && !QDesktopServices::openUrl(QUrl(ToQString(url)))) Log::Warning("Cannot open ", url);
}

void QtBackend::ReleaseUnusedAssets() {
    engine->collectGarbage();
    engine->trimComponentCache();
    RasterItem::ForgetDrawnSprites();
    // The interface's renderer keeps the buffers, pipelines and glyphs of every batch it has drawn, for the next one
    // like it; they are made again when needed.
    window->releaseResources();
}

void QtBackend::KeepScreenAwake(const std::string& reason) {
    if (std::exchange(screenKeptAwake, true)) return;
    // A window off the screen has no desktop to ask.
    if (!renderControl)
        screenSaverInhibitor = std::make_unique<ScreenSaverInhibitor>(window->title(), ToQString(reason));
}

Vector2 QtBackend::ToScreenPoint(QPointF windowPoint) const {
    const QPointF point = canvas->mapFromScene(windowPoint);
    return {static_cast<float>(point.x()), static_cast<float>(canvas->height() - point.y())};
}

QPointF QtBackend::ToWindowPoint(Vector2 screenPoint) const {
    return canvas->mapToScene({screenPoint.x, canvas->height() - screenPoint.y});
}

}  // namespace undercut
