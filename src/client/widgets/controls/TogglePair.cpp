/*
 * Turns a toggle's changes into a sort direction, reports it and shows the matching arrow; Init
 * makes the connection.
 */
#include "client/widgets/controls/TogglePair.h"

#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(TogglePair);

void TogglePair::Wire(Fields& fields) {
    WIRE(fields, sortKey, toggle, directionTrueObject, directionFalseObject);
}

void TogglePair::Init(Sorter newSorter, bool newDefaultDirection) {
    sorter = std::move(newSorter);
    direction = defaultDirection = newDefaultDirection;
    toggle->OnChanged(*this, &TogglePair::OnValueChanged);
    RefreshArrows();
}

void TogglePair::OnValueChanged(bool isOn) {
    // With a default of true, switching on sorts by false and switching off returns to true. A
    // repeated on report flips again.
    direction = isOn ? !direction : defaultDirection;
    if (sorter) sorter(sortKey, direction);
    RefreshArrows();
}

void TogglePair::RefreshArrows() {
    directionTrueObject->SetActive(toggle->IsOn() && direction);
    directionFalseObject->SetActive(toggle->IsOn() && !direction);
}

}  // namespace undercut
