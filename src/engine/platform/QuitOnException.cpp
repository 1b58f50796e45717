/*
 * Listens to the log while the behaviour is enabled: `OnEnable` makes the listener, whose callback
 * uses `this`, and `OnDisable` destroys it.
 */
#include "engine/platform/QuitOnException.h"

#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"

namespace undercut {

REGISTER_BEHAVIOUR(QuitOnException);

// Defined here because the header only declares `LogListener`, and `unique_ptr` needs the complete
// type to delete it.
QuitOnException::QuitOnException() = default;
QuitOnException::~QuitOnException() = default;

void QuitOnException::Wire(Fields& fields) {
    WIRE(fields, quitEnabled);
}

void QuitOnException::OnEnable() {
    listener = std::make_unique<LogListener>([this](const LogEntry& entry) {
        if (quitEnabled && entry.type == LogType::Exception && !entry.stackTrace.empty()) Application::Quit();
    });
}

void QuitOnException::OnDisable() {
    listener.reset();
}

}  // namespace undercut
