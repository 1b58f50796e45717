#pragma once

#include <QPointF>

class QQuickItem;

/// Walks over trees of QML items.
namespace undercut::ItemTree {

/// Runs the layouts of `root` and the visible items in it now.
void Layout(QQuickItem& root);
/// The item that a press at a point of the window would reach first; null if none takes presses there.
QQuickItem* FindPressTarget(QQuickItem& root, QPointF windowPoint);

}  // namespace undercut::ItemTree
