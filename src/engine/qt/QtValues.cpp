/*
 * Converts engine values to Qt variants and back, for code that passes data to and from QML.
 * ToVariant and ToValue call themselves for the entries of lists and records, so nested data
 * converts to its full depth. Whatever has no counterpart becomes an empty value or an invalid
 * variant instead of raising an error.
 */
#include "engine/qt/QtValues.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QVector3D>

#include "engine/qt/QtVisual.h"
#include "engine/qt/SceneBuilder.h"
#include "engine/qt/Script.h"

namespace undercut {
namespace {

// The casts run from the specific to the general: scripts and components are no items, so they
// must be recognised before the last line. A null object, or a script without a behaviour, gives
// an empty value.
Value ObjectToValue(QObject* object) {
    if (!object) return {};
    if (const auto* script = qobject_cast<Script*>(object)) {
        return script->GetBehaviour() ? Value::Of(Ref<Behaviour>(script->GetBehaviour())) : Value();
    }
    if (auto* component = qobject_cast<QQmlComponent*>(object)) return Value::Of(SceneBuilder::PrefabOf(*component));
    // Anything else without an object of its own gives a null reference, which fits no field.
    return Value::Of(Ref<GameObject>(QtVisual::ObjectOf(qobject_cast<QQuickItem*>(object))));
}

// QVariantMap iterates in key order, so the record's members come sorted by name.
Value MapToValue(const QVariantMap& map) {
    Value::Record record;
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        record.emplace_back(entry.key().toStdString(), ToValue(entry.value()));
    }
    return record;
}

Value ListToValue(const QVariantList& entries) {
    Value::List list;
    for (const QVariant& entry : entries) list.push_back(ToValue(entry));
    return list;
}

Value ColourToValue(const QColor& colour) {
    return Color{colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
}
Value PointToValue(const QPointF& point) {
    return Vector2{static_cast<float>(point.x()), static_cast<float>(point.y())};
}
Value VectorToValue(const QVector3D& vector) {
    return Value::Of(Vector3{vector.x(), vector.y(), vector.z()});
}

}  // namespace

QString ToQString(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

// Channels are clamped first, so a red of 1.2 counts as 1.
QColor ToQColor(Color colour) {
    return QColor::fromRgbF(Math::Clamp01(colour.r), Math::Clamp01(colour.g), Math::Clamp01(colour.b),
                            Math::Clamp01(colour.a));
}

QVariant ToVariant(const Value& value) {
    if (const auto* number = value.As<double>()) return *number;
    if (const auto* text = value.As<std::string>()) return ToQString(*text);
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto* colour = value.As<Color>()) return ToQColor(*colour);
    if (const auto* point = value.As<Vector2>()) return QPointF(point->x, point->y);
    if (const auto* vector = value.As<Vector3>()) return QVector3D(vector->x, vector->y, vector->z);
    // QML receives the item itself. The pointer must not be null and must point to a QtVisual, for
    // the cast checks neither.
    if (const auto* visual = value.As<Visual*>())
        return QVariant::fromValue(static_cast<QtVisual*>(*visual)->GetItem());
    if (const auto* list = value.As<Value::List>()) {
        QVariantList entries;
        for (const Value& entry : *list) entries.append(ToVariant(entry));
        return entries;
    }
    if (const auto* record = value.As<Value::Record>()) {
        QVariantMap map;
        for (const auto& [name, member] : *record) map.insert(ToQString(name), ToVariant(member));
        return map;
    }
    // An empty value ends here too, as the invalid variant that QML sees as undefined.
    return {};
}

Value ToValue(const QVariant& variant) {
    switch (variant.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr: return {};
        case QMetaType::Bool: return variant.toBool();
        case QMetaType::QString: return variant.toString().toStdString();
        case QMetaType::QColor: return ColourToValue(variant.value<QColor>());
        case QMetaType::QPointF: return PointToValue(variant.toPointF());
        case QMetaType::QVector3D: return VectorToValue(variant.value<QVector3D>());
        case QMetaType::QVariantMap: return MapToValue(variant.toMap());
        default: break;
    }
    // Script values are unwrapped to plain variants and sent through the whole function again.
    if (variant.metaType() == QMetaType::fromType<QJSValue>()) return ToValue(variant.value<QJSValue>().toVariant());
    // The flag covers pointers to classes derived from QObject, whose type ids all differ and so
    // fit no switch case.
    if (variant.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return ObjectToValue(variant.value<QObject*>());
    // Integers and floats all become double. Strings and bools must be taken by the switch before
    // this test, which they would pass as well: "12" would turn into the number 12.
    if (variant.canConvert<double>()) return variant.toDouble();
    return variant.canConvert<QVariantList>() ? ListToValue(variant.toList()) : Value();
}

}  // namespace undercut
