#pragma once

#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A window onto content that is larger than it. It never scrolls past the content's ends.
class ScrollView : public Behaviour {
public:
    /// Where in the view a child is brought.
    enum class Alignment { Start = 0, Centre = 1, End = 2 };

    void Wire(Fields& fields) override;

    /// The parent of the rows.
    GameObject& GetContent() const;

    /// 1 at the top (or left) and 0 at the bottom (or right); 1 when everything fits.
    float GetPosition() const { return position; }
    /// Lays the content out first, so it can follow a change of rows at once.
    void SetPosition(float newPosition);
    void ScrollToTop() { SetPosition(1); }
    void ScrollToChild(const GameObject& child, Alignment alignment = Alignment::Centre);

    Signal<> scrolled;

private:
    void OnMoved(float newPosition);

    Ref<GameObject> content;
    float position = 1;
};

}  // namespace undercut
