#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Any item with a `color`: a label, a picture, a bar or a plain `Rectangle`. Disabled, it is invisible but keeps its
/// room.
class Graphic : public Behaviour {
public:
    using Implicit = Graphic;
    static bool Fits(const GameObject& object);

    Color GetColour() const;
    virtual void SetColour(Color newColour);
    void SetAlpha(float alpha);

protected:
    void OnEnabledChanged() override;

private:
    std::optional<Color> colour;  // Empty while the scene's own colour holds.
};

}  // namespace undercut
