#pragma once

#include <QMetaProperty>
#include <QStringList>
#include <QVariant>

class QObject;

// Reads, writes and describes the published properties (Q_PROPERTY) of any object by name,
// for objects whose classes are not known at build time. Every dump appends lines to the list
// and never clears it. An invalid descriptor stands for none.
class TmProp {
public:
    TmProp() = delete;

    // Clears the list, then lists every property of the instance's class, base classes first.
    static void GetPropNames(QObject *instance, QStringList &list);
    // The first property whose name matches ignoring the case of A to Z; invalid when none does.
    static QMetaProperty GetPropByName(QObject *instance, const QString &name);
    // Sets the named property; an unknown name or a property of unknown kind changes nothing.
    // A value that does not convert to the property's kind, or a read-only property, raises
    // EPropertyError and leaves the property as it was.
    static void SetPropByName(QObject *instance, const QString &name, const QVariant &value);
    // Appends the dump of the named property; nothing for a name the class does not publish.
    static void GetPropInfoListByName(QObject *instance, const QString &name, QStringList &list);

    static void procTkUnknown(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkInteger(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkChar(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkEnumeration(QObject *instance, const QMetaProperty &property,
                                  QStringList &list);
    static void procTkFloat(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkString(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkSet(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkClass(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkMethod(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkWChar(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkLString(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkWString(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkVariant(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkArray(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkRecord(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkInterface(QObject *instance, const QMetaProperty &property,
                                QStringList &list);
    static void procTkInt64(QObject *instance, const QMetaProperty &property, QStringList &list);
    static void procTkDynArray(QObject *instance, const QMetaProperty &property, QStringList &list);
};
