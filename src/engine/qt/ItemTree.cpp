#include "engine/qt/ItemTree.h"

#include <QQuickItem>
#include <algorithm>

namespace undercut::ItemTree {
namespace {

// A wrapped text learns its height only from its width, so one pass down the tree is not enough.
constexpr int LayoutPasses = 2;

void PolishTree(QQuickItem& item) {
    item.ensurePolished();
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible()) PolishTree(*child);
    }
}

bool TakesPresses(const QQuickItem& item) {
    const bool interactive =
        item.inherits("QQuickMouseArea") || item.inherits("QQuickFlickable") || item.inherits("QQuickTextInput");
    return interactive && item.property("enabled").toBool();
}

}  // namespace

void Layout(QQuickItem& root) {
    for (int pass = 0; pass < LayoutPasses; ++pass) PolishTree(root);
}

QQuickItem* FindPressTarget(QQuickItem& root, QPointF windowPoint) {
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const bool inside = root.contains(root.mapFromScene(windowPoint));
    if (root.clip() && !inside) return nullptr;

    QList<QQuickItem*> children = root.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = FindPressTarget(**child, windowPoint)) return target;
    }
    return inside && TakesPresses(root) ? &root : nullptr;
}

}  // namespace undercut::ItemTree
