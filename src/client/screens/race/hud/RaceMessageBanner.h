#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// The commentary: the session's current message, with a sign and colour for its kind.
class RaceMessageBanner : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowCurrentMessage();

    Ref<GameObject> body;
    Ref<Image> kindIcon;
    Ref<Label> messageText;
    int shownCount = 0;
};

}  // namespace undercut
