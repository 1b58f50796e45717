#pragma once

#include <string>
#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

// Each writes to the label on its own object, from code or from its scene's `send`.

/// A text, a name or a number. Without a label it does nothing.
class TextValueLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetText(std::string_view text);
    void SetTextToName(const GameObject& object);
    void SetNumber(float value);

    bool wholeNumbers = false;
};

/// One of a list of texts.
class TextListLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// Throws for an index outside the list.
    void ShowEntry(int index);

    std::vector<std::string> entries;
};

class PrefixedNumberLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void SetValue(int value);

    std::string prefix = "#";
};

/// The frames drawn per second of real time, over each interval; a paused game still draws them.
class FrameRateLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    float updateInterval = 0.5f;  // Seconds.
    float elapsed = 0;            // Real seconds since the last refresh.
    int frameCount = 0;
    float timeLeft = 0;
};

}  // namespace undercut
