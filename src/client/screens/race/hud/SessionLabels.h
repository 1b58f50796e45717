#pragma once

#include "client/screens/race/hud/SessionHeader.h"

namespace undercut {

class WeatherIcon;

/// The base of the notices that come up for a few seconds. It stays active, and listening, while its body is hidden.
class TimedNotice : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

    void ShowBody();
    void HideBody();
    bool IsShown() const;

private:
    Ref<GameObject> body;
    float displaySeconds = 0;
    float elapsed = 0;
};

/// Counts the race down each time the leader completes a lap.
class LapsRemainingLabel : public TimedNotice {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OnLeaderLap();

    Ref<Label> lapsText;
};

/// The session in the top bar: the length of a race about to start, or how far the session has got.
class SessionInfoLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool IsWanted();

    Ref<GameObject> infoObject;
    Ref<Label> captionText;
    Ref<Label> lapsText;
    LapsOrTimeText lapsOrTime;
};

/// The weather now, or its next change.
class TrackInfoPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowForecast();

    Ref<WeatherIcon> weatherIcon;
    Ref<Label> nameText;
    Ref<Label> changeText;   // Only for the forecast.
    float refreshTimer = 0;  // Real seconds.
};

/// How wet the track is.
class TrackStatSlider : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override { shownPercent = -1; }
    void Update() override;

private:
    Ref<Slider> slider;
    Ref<Label> waterText;
    int shownPercent = -1;
};

}  // namespace undercut
