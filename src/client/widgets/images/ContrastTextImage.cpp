/*
 * Colours a surface and, in the same call, gives the linked graphic whichever of the two wired
 * colours PickContrastColour chooses for the new one.
 */
#include "client/widgets/images/ContrastTextImage.h"

#include "engine/Ui.h"
#include "text/ColourUtility.h"

namespace undercut {

REGISTER_BEHAVIOUR(ContrastTextImage);

void ContrastTextImage::Wire(Fields& fields) {
    WIRE(fields, linkedGraphic, colourOnLight, colourOnDark);
}

void ContrastTextImage::SetColour(Color newColour) {
    Graphic::SetColour(newColour);
    linkedGraphic->SetColour(GameUtility::PickContrastColour(newColour, colourOnDark, colourOnLight));
}

}  // namespace undercut
