#pragma once

#include "engine/scene/Behaviour.h"

namespace undercut {

/// Orders an item among its siblings (scene roots are siblings), and hides it while disabled without deactivating
/// anything in it.
class Canvas : public Behaviour {
public:
    using Implicit = Canvas;
    static bool Fits(const GameObject& object);

    void SetSortingOrder(int order);

protected:
    void OnEnabledChanged() override;
};

/// Fades any item with all inside it, and lets presses pass through it. The two are independent.
class CanvasGroup : public Behaviour {
public:
    using Implicit = CanvasGroup;
    static bool Fits(const GameObject& object);

    float GetAlpha() const;
    void SetAlpha(float newAlpha);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

private:
    float alpha = 1;  // Stands in for the item's opacity when there is no item.
    bool blocksRaycasts = true;
};

}  // namespace undercut
