#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <string_view>

#include "engine/scene/Value.h"

namespace undercut {

QString ToQString(std::string_view text);
QColor ToQColor(Color colour);
QVariant ToVariant(const Value& value);
/// An item becomes its `Ref<GameObject>`, a `Script` its `Ref<Behaviour>` and a `Component` a `Prefab`.
Value ToValue(const QVariant& variant);

}  // namespace undercut
