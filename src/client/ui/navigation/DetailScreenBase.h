#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// A screen about one subject, with an optional button that leads to a related screen.
class DetailScreenBase : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void SetupCanvases() override;
    void Show() override;

protected:
    virtual void OnActionPressed() = 0;
    void SetActionButtonVisible(bool visible);

private:
    Ref<Button> actionButton;
};

}  // namespace undercut
