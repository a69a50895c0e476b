#pragma once

#include <QDBusArgument>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One entry of the global-shortcuts portal's a(sa{sv}) lists, for the test frontends and
// backends that speak the portal; outside any namespace, so that the bus finds the type by the
// name their slots give it.
struct Shortcut {
    QString id;
    QVariantMap properties;
};

Q_DECLARE_METATYPE(Shortcut)

inline QDBusArgument &operator<<(QDBusArgument &argument, const Shortcut &shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, Shortcut &shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}
