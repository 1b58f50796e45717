#pragma once

#include <functional>

#include "engine/UiFwd.h"

namespace undercut {

/// The heading of a sortable column. Pressing it sorts by its key, and pressing it again reverses the direction.
class TogglePair : public Behaviour {
public:
    using Sorter = std::function<void(int sortKey, bool direction)>;

    void Wire(Fields& fields) override;

    /// The first press reports the opposite of the default direction. Calling this again replaces the sorter.
    void Init(Sorter newSorter) { Init(std::move(newSorter), sortKey != 0); }
    void Init(Sorter newSorter, bool newDefaultDirection);

    int sortKey = 0;
    Ref<Toggle> toggle;

private:
    void OnValueChanged(bool isOn);
    void RefreshArrows();

    Ref<GameObject> directionTrueObject;
    Ref<GameObject> directionFalseObject;
    Sorter sorter;
    bool defaultDirection = true;
    bool direction = true;
};

}  // namespace undercut
