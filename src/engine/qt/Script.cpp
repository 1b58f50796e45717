/*
 * Carries a QML block from its creation to a working behaviour. Blocks queue up in a table by item
 * until TakeWaiting hands them over; then Attach must come before WireBehaviour. Wiring passes the
 * block's fields to the behaviour and collects the actions that QML can later run through `send`.
 */
#include "engine/qt/Script.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

#include "base/Log.h"
#include "engine/qt/QtValues.h"
#include "engine/qt/QtVisual.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace undercut {
namespace {

// A list in here is never empty, which GetWaitingItems relies on when it takes the front one.
QHash<const QQuickItem*, QList<Script*>> waitingScripts;

}  // namespace

// What a behaviour sees of its block while it is wired. It lives only for that call, but the
// actions it adds are kept in the script.
class Script::Source : public FieldSource {
public:
    explicit Source(Script& script) : script(script) {}

    std::string Describe() const override { return script.Describe(); }

    Value FindById(std::string_view name) const override {
        // Names are the ids of the QML file in which the block is written.
        return ToValue(QVariant::fromValue(qmlContext(&script)->objectForName(ToQString(name))));
    }

    void AddAction(std::string_view name, std::function<void(const Value&)> action) override {
        script.actions[std::string(name)] = std::move(action);
    }

    std::unique_ptr<Properties> GetProperties() const override { return std::make_unique<QtProperties>(script); }

private:
    Script& script;
};

Script::~Script() {
    // The item serves only as a key and is not looked into, as it may be in the middle of its own
    // destruction.
    const auto entry = waitingScripts.find(item);
    if (entry != waitingScripts.end() && entry->removeOne(this) && entry->isEmpty()) waitingScripts.erase(entry);
}

QList<Script*> Script::TakeWaiting(const QQuickItem& item) {
    return waitingScripts.take(&item);
}

QList<QQuickItem*> Script::GetWaitingItems() {
    QList<QQuickItem*> items;
    for (const QList<Script*>& scripts : std::as_const(waitingScripts)) items.append(scripts.front()->item);
    return items;
}

// A block that is a QML type of its own has no parent yet when it begins, and joins the others when it is complete.
void Script::classBegin() {
    item = qobject_cast<QQuickItem*>(parent());
    if (item) waitingScripts[item].append(this);
}

void Script::componentComplete() {
    // GetItem has to run first, since it fills in `item` for the lookup below. A block queued by
    // classBegin is not added twice.
    if (!GetItem()) {
        qmlWarning(this) << "must be written inside an item";
    } else if (!behaviour && !waitingScripts[item].contains(this)) {
        waitingScripts[item].append(this);
    }
}

// A default property may have moved the block deep into its item, among the items of another file.
QQuickItem* Script::GetItem() {
    const QQmlContext* file = qmlContext(this);
    // The nearest holder from the block's own file wins, or else that file's root object. Once
    // found, the item is kept and the search does not run again.
    for (QObject* holder = parent(); holder && !item; holder = holder->parent()) {
        if (qmlContext(holder) == file || holder == file->contextObject()) item = qobject_cast<QQuickItem*>(holder);
    }
    return item;
}

void Script::Attach(GameObject& object) {
    // The tag is set even when the block names no behaviour, and a later block's tag replaces it.
    if (!tag.isEmpty()) object.tag = tag.toStdString();
    if (type.isEmpty()) return;
    if (std::unique_ptr<Behaviour> created = BehaviourRegistry::Create(type.toStdString())) {
        behaviour = object.AddComponent(std::move(created));
    } else {
        Log::Error(Describe(), ": there is no such behaviour");
    }
}

void Script::WireBehaviour() {
    if (!behaviour) return;
    Source source(*this);
    const Value given = ToValue(fields);
    Fields list(source, *given.As<Value::Record>(), &behaviour->GetGameObject());
    World::Guarded([&] { behaviour->Wire(list); });
    list.ReportUnknown();
    // Set last, so a `send` that arrives during the wiring does nothing.
    wired = true;
}

void Script::send(const QString& name, const QVariant& argument) {
    if (!wired || !behaviour) return;
    const auto action = actions.find(name.toStdString());
    if (action == actions.end()) return Log::Error(Describe(), ": there is no action '", name.toStdString(), "'");
    World::Guarded([&] { action->second(ToValue(argument)); });
}

std::string Script::Describe() const {
    // Before a behaviour is attached, only the file and the type can be told.
    const std::string where = behaviour ? " on " + behaviour->GetGameObject().GetPath() : "";
    return (qmlContext(this)->baseUrl().fileName() + ": " + type).toStdString() + where;
}

}  // namespace undercut
