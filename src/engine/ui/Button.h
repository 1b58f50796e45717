#pragma once

#include "engine/ui/Selectable.h"

namespace undercut {

/// A control that reports clicks.
class Button : public Selectable {
public:
    void Wire(Fields& fields) override;

    /// Makes `listener` the one click listener of `owner`, so it is safe to call on every refresh.
    template <class Owner, class Listener>
    void OnClick(Owner& owner, Listener listener) {
        clicked.Disconnect(owner);
        clicked.Connect(owner, std::move(listener));
    }
    void RemoveAllListeners() override;
    /// Acts as the player's click, which an inactive or disabled button ignores.
    void Press();

    Signal<> clicked;
};

}  // namespace undercut
