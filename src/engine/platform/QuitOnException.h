#pragma once

#include "engine/scene/Behaviour.h"

namespace undercut {

class LogListener;

/// Quits the game when an exception with a stack trace is logged.
class QuitOnException : public Behaviour {
public:
    QuitOnException();
    ~QuitOnException() override;
    void Wire(Fields& fields) override;

    bool quitEnabled = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<LogListener> listener;
};

}  // namespace undercut
