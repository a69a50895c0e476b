/*
 * Classifies a property by a series of tests that narrow from what the property itself declares,
 * through built-in type ids and two exact types, to general type flags. The first match wins, so
 * the order of the tests is part of the result.
 */
#include "expert/TTypeKind.h"

#include "platform/rtl/TMethod.h"

#include <QMetaProperty>
#include <QSequentialIterable>

#include <string>

TTypeKind typeKindOf(const QMetaProperty &property) {
    if (!property.isValid())
        return tkUnknown;
    // Must precede the enumeration test, because isEnumType is also true for flags and would turn
    // sets into enumerations.
    if (property.isFlagType())
        return tkSet;
    if (property.isEnumType())
        return tkEnumeration;
    const QMetaType type = property.metaType();
    if (!type.isValid())
        return tkUnknown;
    switch (type.id()) {
    case QMetaType::Bool:
        return tkEnumeration;
    case QMetaType::Char:
        return tkChar;
    case QMetaType::QChar:
    case QMetaType::Char16:
        return tkWChar;
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
        return tkInteger;
    case QMetaType::Long:
    case QMetaType::ULong:
        // long has 8 bytes on 64-bit Linux but 4 on Windows, so the same property can yield either
        // kind.
        return sizeof(long) == 8 ? tkInt64 : tkInteger;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return tkInt64;
    case QMetaType::Float:
    case QMetaType::Double:
        return tkFloat;
    case QMetaType::QByteArray:
        return tkString;
    case QMetaType::QString:
        return tkLString;
    case QMetaType::QVariant:
        return tkVariant;
    default:
        break;
    }
    if (type == QMetaType::fromType<std::u16string>())
        return tkWString;
    if (type == QMetaType::fromType<TMethod>())
        return tkMethod;
    const QMetaType::TypeFlags flags = type.flags();
    if (flags & QMetaType::PointerToQObject)
        return tkClass;
    if (flags & (QMetaType::SharedPointerToQObject | QMetaType::WeakPointerToQObject |
                 QMetaType::TrackingPointerToQObject))
        return tkInterface;
    if (flags & QMetaType::IsEnumeration)
        return QByteArrayView(type.name()).startsWith("QFlags<") ? tkSet : tkEnumeration;
    // Pointers to QObject classes carry this flag too, so they must have been taken out above.
    if (flags & QMetaType::IsPointer)
        return tkUnknown;
    if (QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>()))
        return tkDynArray;
    return tkRecord;
}
