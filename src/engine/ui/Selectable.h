#pragma once

#include <optional>

#include "base/Color.h"
#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// The fill of a control in each of its states.
struct ColourBlock {
    Color normal;
    Color highlighted;
    Color pressed;
    Color disabled;
    float multiplier = 1;   // Brightens or darkens every state's colour, alpha included.
    float fadeTime = 0.1f;  // Seconds from one state's colour to the next.

    bool operator==(const ColourBlock&) const = default;
};

/// The base of the controls that the player operates.
class Selectable : public Behaviour {
public:
    void Wire(Fields& fields) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);

    /// Empty while the control has the kit's own colours.
    const std::optional<ColourBlock>& GetColours() const { return colours; }
    /// Writes only a change.
    void SetColours(const ColourBlock& block);

    /// Drops the listeners of the control's own event.
    virtual void RemoveAllListeners() = 0;

    /// The player pressed an interactable button or toggle; raised before its own event.
    static inline Signal<> anyPressed;

protected:
    bool AcceptsInput() const;

private:
    bool interactable = true;
    std::optional<ColourBlock> colours;
};

}  // namespace undercut
