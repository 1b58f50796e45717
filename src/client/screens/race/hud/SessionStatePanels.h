#pragma once

#include <vector>

#include "engine/UiFwd.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

/// A notice that shows only while the session is under one flag, and that may take itself away before the flag does.
class SessionStatePanel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void ApplySessionState();

protected:
    void OnEnable() override;
    void Update() override;
    /// When it comes up, and a few times a second from then on.
    virtual void RefreshText() = 0;

    Ref<Label> statusText;

private:
    SessionState stateFilter = SessionState::Running;  // Never shown for plain racing.
    float autoHideSeconds = 0;  // Of real time; 0 keeps the notice up for as long as the flag lasts.
    float shownSeconds = 0;
    float refreshTimer = 0;
};

/// Shows and hides its panels as the flag changes.
class SessionStatePanelGroup : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void ApplyAll();

    std::vector<Ref<SessionStatePanel>> panels;
};

/// Names the sector that is under a yellow flag.
class SectorNoticeLabel : public SessionStatePanel {
protected:
    void RefreshText() override;
};

/// Counts a full-course yellow down.
class IncidentNoticeLabel : public SessionStatePanel {
protected:
    void RefreshText() override;
};

/// Says how long the safety car will stay out.
class SafetyCarLabel : public SessionStatePanel {
protected:
    void RefreshText() override;
};

/// Counts the cars that have yet to take the chequered flag.
class CarsRunningLabel : public SessionStatePanel {
protected:
    void RefreshText() override;
};

}  // namespace undercut
