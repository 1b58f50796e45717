#pragma once

#include <QList>
#include <QObject>

#include "engine/platform/Input.h"

class QMouseEvent;
class QTouchEvent;

namespace undercut {

class QtBackend;

/// Watches the window's events on their way to the items, and passes them to `Input` and `Application`.
class WindowEvents : public QObject {
public:
    explicit WindowEvents(QtBackend& backend) : backend(backend) {}

    static Qt::Key QtKeyOf(Key key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportButton(const QMouseEvent& event, bool down) const;
    void ReportTouches(const QTouchEvent& event);
    int FingerOf(int touchId);

    QtBackend& backend;
    QList<int> touchIds;  // By finger: the lowest free place is reused, so a lone finger is always finger 0.
};

}  // namespace undercut
