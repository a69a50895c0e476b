#pragma once

class QMetaProperty;

// The kinds of type a published property can have, numbered as the type information numbers
// them.
enum TTypeKind {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
};

// The kind of a Qt property's type:
//   bool, Q_ENUM, any other enumeration          enumeration (bool: False, True)
//   Q_FLAG, any other QFlags                      set
//   char                                          char
//   QChar, char16_t                               wide char
//   signed/unsigned char, short, int, 32-bit long integer (unsigned ones too)
//   qint64, quint64, 64-bit long                  Int64
//   float, double                                 float
//   QByteArray                                    short string (a byte string)
//   QString                                       long string
//   std::u16string                                wide string
//   QVariant                                      variant
//   TMethod (a callback: method and object)       method
//   pointer to a QObject class                    class
//   QSharedPointer, QWeakPointer, QPointer to a QObject class   interface (a counted or tracked
//                                                 handle)
//   QList, QStringList and other sequences        dynamic array
//   gadgets and other value types (QPoint, QRect, QColor, QFont, QDate, maps, ...)   record
//   other pointers, unregistered types, none      unknown
// No Qt property type is a fixed-size array, so nothing maps to array.
TTypeKind typeKindOf(const QMetaProperty &property);
