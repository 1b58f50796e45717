/*
 * Draws design points as icons: the row turns three counts into a flat list of categories and
 * hands one entry to each icon, which maps it to a sprite.
 */
#include "client/widgets/images/CategoryIcon.h"

#include "base/Lists.h"
#include "engine/Ui.h"
#include "model/car/CarPart.h"
#include "model/car/IntArray3.h"

namespace undercut {

REGISTER_BEHAVIOUR(CategoryIcon);
REGISTER_BEHAVIOUR(CategoryIconRow);

void CategoryIcon::Wire(Fields& fields) {
    WIRE(fields, iconImage);
}

void CategoryIcon::SetCategory(int category) {
    constexpr std::array kSprites = {"icon:eco", "icon:bolt", "icon:control_camera"};
    if (category >= Count(kSprites)) return;
    iconImage->SetEnabled(category != kHidden);
    if (category != kHidden) iconImage->SetSprite(category >= 0 ? kSprites[category] : "");
}

void CategoryIconRow::Wire(Fields& fields) {
    WIRE(fields, icons);
}

// Counts of 2, 0 and 1 become the list 0, 0, 2; with five icons the first three show and the last
// two are switched off. A negative count adds nothing.
void CategoryIconRow::Populate(const IntArray3& counts) {
    std::vector<int> points;
    for (int category = 0; category < IntArray3::kLength; ++category) {
        points.insert(points.end(), std::max(counts.Get(category), 0), category);
    }
    for (int i = 0; i < Count(icons); ++i) {
        icons[i]->SetActive(i < Count(points));
        if (i < Count(points)) icons[i]->SetCategory(points[i]);
    }
}

void CategoryIconRow::PopulateFromPart(const CarPart* part) {
    // A part without a design is drawn from a default IntArray3, while a null part leaves the row
    // unchanged.
    if (part) Populate(part->design.value_or(IntArray3{}));
}

}  // namespace undercut
