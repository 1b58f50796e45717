#pragma once

#include "client/ui/navigation/ScreenBase.h"

namespace undercut {

/// A screen without logic whose continue button leads to the one that its scene names.
class SimpleLinkScreen : public ScreenBase {
public:
    void Wire(Fields& fields) override;
    void Show() override;
    bool ReturnFalseHook() override;

private:
    std::string nextScreen;
};

}  // namespace undercut
