#pragma once

#include "engine/ui/Graphic.h"

namespace undercut {

/// A surface whose colour also picks a readable colour for the text on it.
class ContrastTextImage : public Graphic {
public:
    void Wire(Fields& fields) override;
    void SetColour(Color newColour) override;

private:
    Ref<Graphic> linkedGraphic;
    Color colourOnLight = Color::Black;
    Color colourOnDark = Color::White;
};

}  // namespace undercut
