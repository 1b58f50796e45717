/*
 * Keeps one colour per slot in a plain array, indexed by the slot's number, so saved colours
 * depend on that numbering.
 */
#include "model/people/team/TeamColours.h"

#include "base/Archive.h"
#include "base/Lists.h"

namespace undercut {

TeamColours::TeamColours() {
    colours.fill(Color::White);
}

Color& TeamColours::operator[](TeamColourSlot slot) {
    return At(colours, slot);
}

const Color& TeamColours::operator[](TeamColourSlot slot) const {
    return At(colours, slot);
}

void TeamColours::Serialise(Archive& archive) {
    archive("colours", colours);
}

}  // namespace undercut
