#include "engine/qt/ItemTree.h"

#include <QHashFunctions>
#include <QQuickItem>
#include <algorithm>

namespace undercut::ItemTree {
namespace {

// A wrapped text learns its height only from its width, and a layout anchored inside a card that a layout places
// learns its width a pass after that layout, so the tree is laid out until a pass changes nothing. A layout left
// half-settled would count the next change as another round of the same layout, and Qt gives up after two.
constexpr int MostLayoutPasses = 8;

// Lays out `item` and the visible items in it, and returns a digest of their sizes and places.
std::size_t PolishTree(QQuickItem& item) {
    item.ensurePolished();
    std::size_t digest = qHashMulti(0, item.x(), item.y(), item.width(), item.height());
    if (item.inherits("QQuickLayout")) digest = qHashMulti(digest, item.implicitWidth(), item.implicitHeight());
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible()) digest = qHashMulti(digest, PolishTree(*child));
    }
    return digest;
}

bool TakesPresses(const QQuickItem& item) {
    const bool interactive =
        item.inherits("QQuickMouseArea") || item.inherits("QQuickFlickable") || item.inherits("QQuickTextInput");
    return interactive && item.property("enabled").toBool();
}

}  // namespace

void Layout(QQuickItem& root) {
    std::size_t digest = PolishTree(root);
    for (int pass = 1; pass < MostLayoutPasses; ++pass) {
        const std::size_t next = PolishTree(root);
        if (next == digest) return;
        digest = next;
    }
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
