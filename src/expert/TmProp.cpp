/*
 * Describes the properties of a QObject as lines of text, using Qt's meta-object data.
 * GetPropInfoListByName finds the property, sorts its type into a TTypeKind and calls the dump
 * function at that index of the table. A dump starts with begin(), which writes the name and kind
 * lines, and then adds what its kind has to show: a value, the members of an enumeration or set,
 * or a class and its parent. Other code uses GetPropByName alone, as a lookup that ignores case.
 */
#include "expert/TmProp.h"

#include "expert/TTypeKind.h"
#include "platform/rtl/LowerCase.h"
#include "platform/rtl/TMethod.h"

#include <QMap>
#include <QMetaEnum>
#include <QObject>

#include <bit>
#include <limits>
#include <string>

namespace {

using Dump = void (*)(QObject *, const QMetaProperty &, QStringList &);

// Indexed by TTypeKind, so the order must follow the enumeration: tkSet is 6 and procTkSet stands
// at index 6. The assertion below checks only the number of entries; two swapped entries would
// still compile and print the wrong kind.
const Dump dumps[] = {
    &TmProp::procTkUnknown,     &TmProp::procTkInteger, &TmProp::procTkChar,
    &TmProp::procTkEnumeration, &TmProp::procTkFloat,   &TmProp::procTkString,
    &TmProp::procTkSet,         &TmProp::procTkClass,   &TmProp::procTkMethod,
    &TmProp::procTkWChar,       &TmProp::procTkLString, &TmProp::procTkWString,
    &TmProp::procTkVariant,     &TmProp::procTkArray,   &TmProp::procTkRecord,
    &TmProp::procTkInterface,   &TmProp::procTkInt64,   &TmProp::procTkDynArray,
};
static_assert(std::size(dumps) == tkDynArray + 1);

// Appends the property line and the kind line; false when there is no descriptor, so that
// the dump adds no value lines.
bool begin(const QMetaProperty &property, QStringList &list, const char *kindLine) {
    // Without a descriptor the line is still written, with nothing after the colon.
    list.append(QStringLiteral("  property: ") +
                (property.isValid() ? QLatin1String(property.name()) : QLatin1String()));
    list.append(QLatin1String(kindLine));
    return property.isValid();
}

QVariant read(QObject *instance, const QMetaProperty &property) {
    return property.read(instance);
}

QString valueLine(const QString &value) {
    return QStringLiteral("    Value: ") + value;
}

// The general float format: up to 15 significant digits, exponent form only where fixed
// notation would need more ("1E20", "1.5E-7").
QString floatToText(double value) {
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // Qt writes the exponent with a sign and at least two digits. Passing it through toInt() drops
    // the plus and the leading zeros: "1e+20" becomes "1E20" and "1.5e-07" becomes "1.5E-7".
    return text.left(e) + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
}

QString textOf(const QVariant &value) {
    // QVariant has no built-in conversion from std::u16string to text, so toString() would give an
    // empty string here.
    if (value.metaType() == QMetaType::fromType<std::u16string>())
        return QString::fromStdU16String(value.value<std::u16string>());
    return value.toString();
}

// An enumeration property's members by ordinal; empty when its type is no enumeration.
QMap<int, QString> enumMembers(const QMetaProperty &property) {
    // QMap keeps its keys sorted, so the members are listed by value whatever the order of
    // declaration, and firstKey() is the lowest.
    QMap<int, QString> members;
    // bool has no QMetaEnum to take names from, so its two members are supplied by hand.
    if (property.metaType().id() == QMetaType::Bool) {
        members.insert(0, QStringLiteral("False"));
        members.insert(1, QStringLiteral("True"));
    } else if (property.isEnumType() && !property.isFlagType()) {
        const QMetaEnum e = property.enumerator();
        // insert() replaces an earlier entry, so counting down lets the first declared key win:
        // with A = 1 and B = 1, B is stored first and A then replaces it.
        for (int k = e.keyCount() - 1; k >= 0; --k) // the first key of a value names it
            members.insert(e.value(k), QLatin1String(e.key(k)));
    }
    return members;
}

// A set property's members by bit: the one-bit keys of its flag enumeration.
QMap<int, QString> setMembers(const QMetaProperty &property) {
    QMap<int, QString> members;
    if (!property.isFlagType())
        return members;
    const QMetaEnum e = property.enumerator();
    for (int k = e.keyCount() - 1; k >= 0; --k) {
        // Unsigned, so that a flag in bit 31, negative as an int, still counts as a single bit.
        const auto value = quint32(e.value(k));
        // Zero and combined keys are left out, as they stand for no single bit: 4 is stored under
        // bit 2, while 6 has two bits and is skipped.
        if (std::has_single_bit(value))
            members.insert(std::countr_zero(value), QLatin1String(e.key(k)));
    }
    return members;
}

// The header that declares a class: Qt's classes have a header named after them, as the
// system's own classes have a file each.
QString unitName(const QMetaObject &meta) {
    const QString name = QLatin1String(meta.className());
    // QTimer gives "QTimer", while TWzdLog gives "TWzdLog.h".
    return name.startsWith(QLatin1Char('Q')) ? name : name + QStringLiteral(".h");
}

void ordinalDump(QObject *instance, const QMetaProperty &property, QStringList &list,
                 const char *kindLine) {
    // Read as 64 bits, so that an unsigned 32-bit value such as 4000000000 doesn't turn negative.
    if (begin(property, list, kindLine))
        list.append(valueLine(QString::number(read(instance, property).toLongLong())));
}

void textDump(QObject *instance, const QMetaProperty &property, QStringList &list,
              const char *kindLine) {
    if (begin(property, list, kindLine))
        list.append(valueLine(textOf(read(instance, property))));
}

void valuelessDump(const QMetaProperty &property, QStringList &list, const char *kindLine) {
    begin(property, list, kindLine);
}

} // namespace

// Replaces the list's contents, so a null instance leaves it empty. Inherited properties are
// included and come before the class's own, which puts objectName first.
void TmProp::GetPropNames(QObject *instance, QStringList &list) {
    list.clear();
    if (!instance)
        return;
    const QMetaObject *meta = instance->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        list.append(QLatin1String(meta->property(i).name()));
}

// Returns an invalid property for a null instance or an unknown name, so callers must test
// isValid(). The scan runs from index 0: of two names that differ only in case, the one with the
// lower index wins.
QMetaProperty TmProp::GetPropByName(QObject *instance, const QString &name) {
    if (!instance)
        return {};
    const QMetaObject *meta = instance->metaObject();
    const QString wanted = LowerCase(name);
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (LowerCase(QLatin1String(property.name())) == wanted)
            return property;
    }
    return {};
}

// Appends to the list and doesn't clear it, unlike GetPropNames. An unknown name or a null
// instance adds nothing; a valid property implies that the instance isn't null, which the dumps
// rely on when they read it.
void TmProp::GetPropInfoListByName(QObject *instance, const QString &name, QStringList &list) {
    const QMetaProperty property = GetPropByName(instance, name);
    if (property.isValid())
        dumps[typeKindOf(property)](instance, property, list);
}

void TmProp::procTkUnknown(QObject *, const QMetaProperty &property, QStringList &list) {
    valuelessDump(property, list, "  TypeKind: Unknown");
}

void TmProp::procTkInteger(QObject *instance, const QMetaProperty &property, QStringList &list) {
    ordinalDump(instance, property, list, "    TypeKind: Integer");
}

void TmProp::procTkChar(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: Char"))
        return;
    // The cast matters where char is signed: the byte 0xE9 would otherwise print as -23 instead of
    // 233.
    const QVariant value = read(instance, property);
    // A char holds a code from 0 to 255 whatever the compiler's signedness.
    const qint64 code = value.metaType().id() == QMetaType::Char
                            ? qint64(static_cast<unsigned char>(value.value<char>()))
                            : value.toLongLong();
    list.append(valueLine(QString::number(code)));
}

void TmProp::procTkEnumeration(QObject *instance, const QMetaProperty &property,
                               QStringList &list) {
    if (!begin(property, list, "    TypeKind: Enumeration"))
        return;
    const int ordinal = read(instance, property).toInt();
    const QMap<int, QString> members = enumMembers(property);
    // A value that no member names is shown as its number.
    list.append(valueLine(members.value(ordinal, QString::number(ordinal))));
    if (members.isEmpty())
        return;
    // Members are numbered from the lowest one, and gaps stay: values 5, 6 and 8 are listed as 0,
    // 1 and 3. The value above is looked up by its real number, before this shift.
    const int lowest = members.firstKey();
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        list.append(QStringLiteral("    Enums: %1 %2").arg(it.key() - lowest).arg(it.value()));
}

void TmProp::procTkFloat(QObject *instance, const QMetaProperty &property, QStringList &list) {
    // begin() runs first in either case, so the heading lines precede the value. Unlike the other
    // dumps, this one writes a value line even without a descriptor, and it then shows 0.
    const double value =
        begin(property, list, "    TypeKind: Float") ? read(instance, property).toDouble() : 0.0;
    list.append(valueLine(floatToText(value)));
}

void TmProp::procTkString(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: String"))
        return;
    // The bytes are converted to text as UTF-8, which is how QVariant turns a QByteArray into a
    // string.
    list.append(valueLine(textOf(read(instance, property))));
    // A byte string has no declared limit: the most its size can count.
    list.append(QStringLiteral("    MaxSize: ") +
                QString::number(std::numeric_limits<qsizetype>::max()));
}

void TmProp::procTkSet(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: Set"))
        return;
    // The set is cut to 32 bits, which matches the quint32 used for the member values, and is
    // printed as a signed number: bit 31 alone shows as -2147483648.
    const auto bits = quint32(read(instance, property).toLongLong());
    list.append(valueLine(QString::number(qint32(bits))));
    const QMap<int, QString> members = setMembers(property);
    // Without named members, as for a flag type with no enumeration data, only the bits that are
    // set are listed, by number.
    if (members.isEmpty()) {
        for (int i = 0; i < 32; ++i) {
            if (bits & (1u << i))
                list.append(QStringLiteral("    InSet: %1").arg(i));
        }
        return;
    }
    // With names, each member is listed whether it is set or not: a value of 5 with members at
    // bits 0, 1 and 2 shows 0 and 2 as in the set and 1 as not in it. Bits that have no name
    // appear only in the value line.
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        // Member keys come from countr_zero of a single 32-bit flag, so the shift stays within 0
        // to 31.
        const bool in = bits & (1u << it.key());
        list.append(QStringLiteral("%1%2 %3")
                        .arg(in ? QLatin1String("    In Set: ") : QLatin1String("    Not In Set: "))
                        .arg(it.key())
                        .arg(it.value()));
    }
}

void TmProp::procTkClass(QObject *, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: Class"))
        return;
    // The declared class, whatever object the property holds now.
    const QMetaObject *declared = property.metaType().metaObject();
    // Both pointers can be null: a type may carry no meta-object, and QObject has no parent class.
    // The lines are written all the same, with empty names.
    const QMetaObject *parent = declared ? declared->superClass() : nullptr;
    list.append(QStringLiteral("    ClassName: %1 UnitName: %2")
                    .arg(declared ? QLatin1String(declared->className()) : QLatin1String(),
                         declared ? unitName(*declared) : QString()));
    list.append(QStringLiteral("    ClassParent: ") +
                (parent ? QLatin1String(parent->className()) : QLatin1String()));
}

void TmProp::procTkMethod(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: Method"))
        return;
    // The two halves are reported separately. With both set there is a code line and a data line;
    // with only the object, just the data line; with neither, "nil". A method without an object
    // adds no line after the heading.
    const TMethod method = read(instance, property).value<TMethod>();
    if (method.Code.isValid() && method.Data) {
        const QMetaObject *meta = method.Data->metaObject();
        // An index has a meaning only within one class hierarchy, so the method found there in the
        // object's class is compared with the stored one. If they differ, the code line is kept
        // but its name stays empty.
        const bool ofItsClass = meta->method(method.Code.methodIndex()) == method.Code;
        list.append(QStringLiteral("    CodeValue: ") +
                    (ofItsClass ? QLatin1String(method.Code.name()) : QLatin1String()));
    }
    if (method.Data)
        list.append(QStringLiteral("    DataValue: ") +
                    QLatin1String(method.Data->metaObject()->className()));
    if (!method.Code.isValid() && !method.Data)
        list.append(valueLine(QStringLiteral("nil")));
}

void TmProp::procTkWChar(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: WChar"))
        return;
    // Prints the code and not the character: the letter A shows as 65.
    const QVariant value = read(instance, property);
    // A char16_t converts to no number through the variant: its code is read from it.
    const qint64 code = value.metaType().id() == QMetaType::Char16 ? qint64(value.value<char16_t>())
                                                                   : value.toLongLong();
    list.append(valueLine(QString::number(code)));
}

// Has the same kind text as the byte string's dump; the absence of a MaxSize line tells them
// apart.
void TmProp::procTkLString(QObject *instance, const QMetaProperty &property, QStringList &list) {
    textDump(instance, property, list, "    TypeKind: String");
}

void TmProp::procTkWString(QObject *instance, const QMetaProperty &property, QStringList &list) {
    textDump(instance, property, list, "    TypeKind: WString");
}

void TmProp::procTkVariant(QObject *instance, const QMetaProperty &property, QStringList &list) {
    // Shows the content as text; a content that QVariant can't convert to a string leaves the
    // value empty.
    if (begin(property, list, "    TypeKind: Variant"))
        list.append(QStringLiteral("  Value: ") +
                    textOf(read(instance, property).value<QVariant>()));
}

void TmProp::procTkArray(QObject *, const QMetaProperty &property, QStringList &list) {
    valuelessDump(property, list, "    TypeKind: Array");
}

void TmProp::procTkRecord(QObject *, const QMetaProperty &property, QStringList &list) {
    valuelessDump(property, list, "  TypeKind: Record");
}

void TmProp::procTkInterface(QObject *, const QMetaProperty &property, QStringList &list) {
    valuelessDump(property, list, "    TypeKind: Interface");
}

// Signed and unsigned values need separate conversions: the largest quint64, 18446744073709551615,
// would print as -1 if it were read as signed. ULong is tested too, because a 64-bit unsigned long
// has a type id of its own.
void TmProp::procTkInt64(QObject *instance, const QMetaProperty &property, QStringList &list) {
    if (!begin(property, list, "    TypeKind: Int64"))
        return;
    const QVariant value = read(instance, property);
    const bool isUnsigned =
        value.metaType().id() == QMetaType::ULongLong || value.metaType().id() == QMetaType::ULong;
    list.append(valueLine(isUnsigned ? QString::number(value.toULongLong())
                                     : QString::number(value.toLongLong())));
}

// Names the kind only; neither the length nor the elements of the sequence are read.
void TmProp::procTkDynArray(QObject *, const QMetaProperty &property, QStringList &list) {
    valuelessDump(property, list, "    TypeKind: DynArray");
}
