#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QObject>

// A method reference as an event property holds it: the method to call (Code) and the object
// to call it on (Data). Either may be missing; both missing is an unassigned event.
struct TMethod {
    QMetaMethod Code;
    QObject *Data = nullptr;

    friend bool operator==(const TMethod &, const TMethod &) = default;
};

Q_DECLARE_METATYPE(TMethod)
