/*
 * Translates the window's Qt events into the game's input reports. The event filter sees each
 * event first, sorts it by type and lets it travel on, except for a close request. Positions go
 * through the backend to become screen points. Touches also need state, because Qt's touch ids
 * have to be matched to small finger numbers that stay the same while a finger is down.
 */
#include "engine/qt/WindowEvents.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/qt/QtBackend.h"

namespace undercut {
namespace {

// Marks a place in `touchIds` whose finger number is free.
constexpr int NoTouch = -1;

// Read in both directions. Two Qt keys give Key::Return, and QtKeyOf answers with the one listed
// first, so their order matters.
constexpr std::pair<Qt::Key, Key> KnownKeys[] = {
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_QuoteLeft, Key::BackQuote},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_F9, Key::F9},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},
    {Qt::Key_Alt, Key::Alt},
    {Qt::Key_W, Key::W},
    {Qt::Key_A, Key::A},
    {Qt::Key_S, Key::S},
    {Qt::Key_D, Key::D},
    {Qt::Key_Q, Key::Q},
    {Qt::Key_E, Key::E},
    {Qt::Key_1, Key::Digit1},
    {Qt::Key_2, Key::Digit2},
    {Qt::Key_3, Key::Digit3},
};

void ReportKeyEvent(const QKeyEvent& event) {
    // A held key sends repeated events, which would look like new presses.
    if (event.isAutoRepeat()) return;
    const auto* known = std::find_if(std::begin(KnownKeys), std::end(KnownKeys),
                                     [&](const auto& entry) { return entry.first == event.key(); });
    // A key outside the table is still reported, as Key::Other.
    Input::ReportKey(known == std::end(KnownKeys) ? Key::Other : known->second, event.type() == QEvent::KeyPress);
}

// Qt can make mouse events out of touches that nothing accepted. Counting those as buttons would
// report one tap twice.
bool ComesFromTouch(const QMouseEvent& event) {
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

Qt::Key WindowEvents::QtKeyOf(Key key) {
    for (const auto& [qtKey, known] : KnownKeys) {
        if (known == key) return qtKey;
    }
    return Qt::Key_unknown;
}

bool WindowEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: ReportButton(static_cast<QMouseEvent&>(*event), true); break;
        case QEvent::MouseButtonRelease: ReportButton(static_cast<QMouseEvent&>(*event), false); break;
        case QEvent::MouseMove:
            Input::ReportMouseMove(backend.ToScreenPoint(static_cast<QMouseEvent&>(*event).position()));
            break;
        case QEvent::Wheel:
            // One notch of a common wheel is 120 and gives 1; a delta of -240 gives -2.
            Input::ReportWheel(static_cast<float>(static_cast<QWheelEvent&>(*event).angleDelta().y()) /
                               static_cast<float>(QWheelEvent::DefaultDeltasPerStep));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: ReportTouches(static_cast<QTouchEvent&>(*event)); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: ReportKeyEvent(static_cast<QKeyEvent&>(*event)); break;
        case QEvent::Close:
            // The window stays up while the game winds down.
            Application::Quit();
            event->ignore();
            // Returning true keeps the event from the window, which would otherwise close.
            return true;
        default: break;
    }
    return false;
}

void WindowEvents::ReportButton(const QMouseEvent& event, bool down) const {
    if (ComesFromTouch(event)) return;
    const Vector2 point = backend.ToScreenPoint(event.position());
    if (event.button() == Qt::LeftButton) Input::ReportMouseButton(MouseButton::Left, down, point);
    if (event.button() == Qt::RightButton) Input::ReportMouseButton(MouseButton::Right, down, point);
    if (event.button() == Qt::MiddleButton) Input::ReportMouseButton(MouseButton::Middle, down, point);
}

void WindowEvents::ReportTouches(const QTouchEvent& event) {
    // A cancel ends the whole touch sequence, so the finger numbers start afresh. The mouse
    // position stands in for the place of the touch.
    if (event.type() == QEvent::TouchCancel) {
        for (int finger = 0; finger < touchIds.size(); ++finger) {
            Input::ReportTouch(finger, TouchPhase::Canceled, Input::GetMousePosition());
        }
        touchIds.clear();
        return;
    }
    for (const QEventPoint& point : event.points()) {
        const int finger = FingerOf(point.id());
        const Vector2 position = backend.ToScreenPoint(point.position());
        if (point.state() == QEventPoint::Pressed) Input::ReportTouch(finger, TouchPhase::Began, position);
        if (point.state() == QEventPoint::Updated) Input::ReportTouch(finger, TouchPhase::Moved, position);
        if (point.state() == QEventPoint::Released) {
            Input::ReportTouch(finger, TouchPhase::Ended, position);
            // Freed only after the report, so that the end still carries the number the touch
            // began with.
            touchIds[finger] = NoTouch;
        }
    }
}

int WindowEvents::FingerOf(int touchId) {
    // A new touch takes the first free place, or a new one at the end. Ids 7 and 9 become fingers
    // 0 and 1; when 7 lifts and 12 lands, 12 becomes 0 and 9 stays 1.
    if (!touchIds.contains(touchId)) {
        if (!touchIds.contains(NoTouch)) touchIds.append(NoTouch);
        touchIds[touchIds.indexOf(NoTouch)] = touchId;
    }
    return static_cast<int>(touchIds.indexOf(touchId));
}

}  // namespace undercut
