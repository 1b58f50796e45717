#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// A button that opens at mid-season, and counts the races until then.
class MidSeasonReviewButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> countdownObject, readyObject;
    Ref<Label> countdownText;
    Ref<Button> button;
};

/// Says that a driver has development points to spend, or else that one is only standing in.
class TeamDriverBadges : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> pointsBadge, statusBadge;
};

/// Says that an engineer's contract is about to end, or else that a junior is standing in.
class StaffRosterIndicator : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> readyBadge, statusBadge;
};

/// Keeps its button disabled while the academy is empty, and says so.
class YoungDriverButton : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Label> emptyText;
    Ref<Button> button;
};

}  // namespace undercut
