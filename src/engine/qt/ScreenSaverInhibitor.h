#pragma once

#include <QString>
#include <memory>
#include <optional>

class QDBusPendingCallWatcher;

namespace undercut {

/// While it lives, the desktop neither blanks the screen nor starts its screen saver. A desktop without the session
/// bus's screen-saver service is left as it is.
class ScreenSaverInhibitor {
public:
    ScreenSaverInhibitor(const QString& application, const QString& reason);
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

private:
    std::unique_ptr<QDBusPendingCallWatcher> request;
    std::optional<uint> cookie;  // The desktop's name for the request, which ends it.
};

}  // namespace undercut
