/*
 * Asks the desktop over the session bus to keep the screen on, and takes the request back on
 * destruction. The constructor sends the call and returns; the answer comes later through the
 * event loop and leaves a cookie. Without a bus or a good answer there is no cookie, and the
 * destructor does nothing.
 */
#include "engine/qt/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>

#include "base/Log.h"

namespace undercut {
namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

/// Without one, asking for the session bus would start a bus of its own for the display.
bool HasSessionBus() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With the runtime folder `/run/user/1000` this looks for `/run/user/1000/bus`.
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

QDBusMessage MakeCall(const QString& method) {
    // The service name serves as the interface name too.
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(const QString& application, const QString& reason) {
    if (!HasSessionBus()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = MakeCall(QStringLiteral("Inhibit"));
    call << application << reason;
    // Asked without waiting, so that a slow desktop does not hold up the first frames.
    request = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call));
    // The watcher belongs to this object and its connection goes with it, so the captured `this`
    // outlives every call.
    QObject::connect(request.get(), &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher* answer) {
        const QDBusPendingReply<uint> reply = *answer;
        if (reply.isError()) {
            Log::Message("The screen may go dark during a race: ", reply.error().message().toStdString());
        } else {
            cookie = reply.value();
        }
    });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    if (!cookie) return;
    QDBusMessage call = MakeCall(QStringLiteral("UnInhibit"));
    call << *cookie;
    // Sent without waiting for an answer, so closing is not held up.
    QDBusConnection::sessionBus().send(call);
}

}  // namespace undercut
