#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantMap>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

namespace undercut {

/// The QML block that attaches a behaviour to the item that it is written in.
class Script : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QVariantMap fields MEMBER fields)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QQuickItem* item READ GetItem CONSTANT)

public:
    ~Script() override;

    /// Hands over, in the order written, the blocks of `item` that have no behaviour yet.
    static QList<Script*> TakeWaiting(const QQuickItem& item);
    /// The items that have such blocks.
    static QList<QQuickItem*> GetWaitingItems();

    /// Adds the behaviour to `object`. An empty type adds none.
    void Attach(GameObject& object);
    void WireBehaviour();

    QQuickItem* GetItem();
    Behaviour* GetBehaviour() const { return behaviour; }
    const QString& GetType() const { return type; }

    /// Runs the action that the behaviour listed under `name`; nothing while the behaviour is not wired yet.
    Q_INVOKABLE void send(const QString& name, const QVariant& argument = {});

    void classBegin() override;
    void componentComplete() override;

private:
    class Source;

    std::string Describe() const;

    QString type;
    QVariantMap fields;
    QString tag;
    QQuickItem* item = nullptr;
    Ref<Behaviour> behaviour;
    std::map<std::string, std::function<void(const Value&)>> actions;
    bool wired = false;
};

}  // namespace undercut
