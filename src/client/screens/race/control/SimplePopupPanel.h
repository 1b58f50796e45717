#pragma once

#include "client/ui/popups/AnimatedPanel.h"

namespace undercut {

/// Explains refuelling, before the first race of a career that allows it.
class SimplePopupPanel : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void Show() { ShowPanel(); }

private:
    void OnButton();

    Ref<Button> okButton;
};

}  // namespace undercut
