#pragma once

#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A window onto content that is larger than it. Content that the player pulls past an end springs back.
class ScrollView : public Behaviour {
public:
    /// Where in the view a child is brought.
    enum class Alignment { Start = 0, Centre = 1, End = 2 };

    static constexpr float kDefaultElasticity = 0.1f;

    void Wire(Fields& fields) override;

    /// The parent of the rows.
    GameObject& GetContent() const;

    /// 1 at the top (or left) and 0 at the bottom (or right); 1 when everything fits.
    float GetPosition() const { return position; }
    /// Lays the content out first, so it can follow a change of rows at once.
    void SetPosition(float newPosition);
    void ScrollToTop() { SetPosition(1); }
    /// Whether the content runs from left to right rather than from top to bottom.
    bool IsHorizontal() const;
    /// At once, within the content's ends. The child is aligned within the first `alignedLength` units of the view,
    /// or within the whole view when that is 0 or less. Callers that may jump while the content is pulled go through
    /// `GameUtility::ScrollToChild`.
    void ScrollToChild(const GameObject& child, Alignment alignment = Alignment::Centre, float alignedLength = 0);

    /// The seconds that content pulled past an end takes to spring back; at 0 it cannot be pulled past.
    float GetElasticity() const { return elasticity; }
    void SetElasticity(float seconds);

    Signal<> scrolled;

private:
    void OnMoved(float newPosition);

    Ref<GameObject> content;
    float position = 1;
    float elasticity = kDefaultElasticity;
};

}  // namespace undercut
