#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Moves the current screen's step to another page while the panel that carries it is open.
class TutorialTrigger : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool enableActive = true;
    int enablePage = 2;
    bool disableActive = false;
    int disablePage = 1;
};

/// A mark of two fixed states, a hint waiting or done, each in its own colours.
class UiLayoutCopier;

class GuidedStepText : public Behaviour {
public:
    static constexpr std::string_view kFirstState = "?";        // A hint waits.
    static constexpr std::string_view kSecondState = "\u2713";  // Done.

    void Wire(Fields& fields) override;
    void ShowFirstState();
    void ShowSecondState();

private:
    Ref<Label> text;
    Ref<UiLayoutCopier> colourScheme;
};

}  // namespace undercut
