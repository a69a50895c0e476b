#include "expert/EPropertyError.h"
#include "expert/TmProp.h"
#include "expert/TTypeKind.h"
#include "platform/rtl/TMethod.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QObject>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// Values are checked against the property's own type before anything is written: a value of
// the wrong form must never reach the property.
namespace {

// Indexed by TTypeKind for the error text, so the order must follow that enumeration, as in the
// dump table of TmProp.cpp.
const char *const kindNames[] = {
    "Unknown", "Integer", "Char",   "Enumeration", "Float",  "String",
    "Set",     "Class",   "Method", "WChar",       "String", "WString",
    "Variant", "Array",   "Record", "Interface",   "Int64",  "DynArray",
};

// Limits of an integer type, both ends included. One floating type serves signed and unsigned
// types alike, from -9223372036854775808 to 18446744073709551615; both ends are exact where long
// double has a mantissa of at least 64 bits.
struct Range {
    long double lowest;
    long double highest;
};

std::optional<Range> integerRange(int typeId) {
    auto of = [](auto sample) {
        using T = decltype(sample);
        return Range{(long double)std::numeric_limits<T>::lowest(),
                     (long double)std::numeric_limits<T>::max()};
    };
    switch (typeId) {
    case QMetaType::Char:
        return Range{0, 255}; // a character code, stored in the char's bits
    case QMetaType::SChar:
        return of((signed char)0);
    case QMetaType::UChar:
        return of((unsigned char)0);
    case QMetaType::Short:
        return of(short());
    case QMetaType::UShort:
    // QChar and char16_t are UTF-16 code units, so they share the range 0 to 65535.
    case QMetaType::QChar:
    case QMetaType::Char16:
        return of((unsigned short)0);
    case QMetaType::Int:
        return of(int());
    case QMetaType::UInt:
        return of(uint());
    case QMetaType::Long:
        return of(long());
    case QMetaType::ULong:
        return of((unsigned long)0);
    case QMetaType::LongLong:
        return of(qint64());
    case QMetaType::ULongLong:
        return of(quint64());
    default:
        // No range means that integer() refuses the value, whatever it is.
        return std::nullopt;
    }
}

bool isText(const QVariant &value) {
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QByteArray || id == QMetaType::QChar;
}

// A whole number held by the value: a number without fraction, or a text of digits.
std::optional<long double> wholeNumber(const QVariant &value) {
    bool ok = false;
    if (isText(value)) {
        const QString text = value.toString().trimmed();
        // The signed reading comes first because it covers negative numbers; the unsigned one then
        // picks up texts from 9223372036854775808 to 18446744073709551615.
        if (const qlonglong n = text.toLongLong(&ok); ok)
            return (long double)n;
        if (const qulonglong n = text.toULongLong(&ok); ok)
            return (long double)n;
        return std::nullopt;
    }
    const int id = value.metaType().id();
    if (id == QMetaType::ULongLong || id == QMetaType::ULong)
        return (long double)value.toULongLong();
    if (id == QMetaType::Float || id == QMetaType::Double) {
        const double d = value.toDouble();
        // Infinity and NaN are refused along with fractions: 3.0 counts as 3, 3.5 as no whole
        // number.
        if (!std::isfinite(d) || std::trunc(d) != d)
            return std::nullopt;
        return (long double)d;
    }
    if (id == QMetaType::QString || !value.canConvert<qlonglong>())
        return std::nullopt;
    // The remaining types go through QVariant's own conversion, so a bool counts as 0 or 1.
    const qlonglong n = value.toLongLong(&ok);
    return ok ? std::optional<long double>((long double)n) : std::nullopt;
}

// Gives the value in exactly the wanted type, or nothing. canConvert() only says that the two
// types have a conversion; convert() says whether this value made it, so the text "abc" passes the
// first test for an int and fails the second.
std::optional<QVariant> ofType(const QVariant &value, QMetaType type) {
    if (value.metaType() == type)
        return value;
    QVariant converted = value;
    if (!value.isValid() || !QMetaType::canConvert(value.metaType(), type) ||
        !converted.convert(type))
        return std::nullopt;
    return converted;
}

std::optional<QVariant> integer(const QMetaProperty &property, const QVariant &value) {
    const std::optional<long double> n = wholeNumber(value);
    const std::optional<Range> range = integerRange(property.metaType().id());
    // The range is tested before any cast, since casting a floating number that the integer type
    // cannot hold is undefined. For an unsigned char property 255 passes and 300 is refused.
    if (!n || !range || *n < range->lowest || *n > range->highest)
        return std::nullopt;
    switch (property.metaType().id()) {
    case QMetaType::Char:
        // Codes from 128 up do not fit a signed char, so the number goes through unsigned char,
        // which keeps its bits.
        return QVariant::fromValue(static_cast<char>(static_cast<unsigned char>(*n)));
    case QMetaType::QChar:
        return QVariant::fromValue(QChar(char16_t(*n)));
    case QMetaType::Char16:
        return QVariant::fromValue(char16_t(*n));
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // qlonglong would lose the upper half of the unsigned range, hence the separate path.
        return ofType(QVariant::fromValue(qulonglong(*n)), property.metaType());
    default:
        return ofType(QVariant::fromValue(qlonglong(*n)), property.metaType());
    }
}

// A member by ordinal or by name.
std::optional<QVariant> enumeration(const QMetaProperty &property, const QVariant &value) {
    // A bool takes a bool, the words True and False in any case, or the numbers 0 and 1, also
    // written as text; 2 is refused.
    if (property.metaType().id() == QMetaType::Bool) {
        if (value.metaType().id() == QMetaType::Bool)
            return value;
        const QString text = value.toString();
        if (isText(value) && (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                              text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0))
            return QVariant(text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
        const std::optional<long double> n = wholeNumber(value);
        if (n && (*n == 0 || *n == 1))
            return QVariant(*n == 1);
        return std::nullopt;
    }
    const std::optional<long double> n = wholeNumber(value);
    if (!property.isEnumType()) { // an enumeration without names: any int
        if (!n || *n < INT_MIN || *n > INT_MAX)
            return std::nullopt;
        return ofType(QVariant(int(*n)), property.metaType());
    }
    const QMetaEnum e = property.enumerator();
    if (isText(value)) {
        bool ok = false;
        // A text is looked up as a key only, and the case of its letters counts, unlike True and
        // False above.
        const int member = e.keyToValue(value.toString().toLatin1().constData(), &ok);
        return ok ? std::optional<QVariant>(member) : std::nullopt;
    }
    // The range test must come before the cast to int, and valueToKey() returns null for a number
    // that no key has.
    if (!n || *n < INT_MIN || *n > INT_MAX || !e.valueToKey(int(*n)))
        return std::nullopt;
    return QVariant(int(*n));
}

// Members by their bits or by names joined with "|".
std::optional<QVariant> set(const QMetaProperty &property, const QVariant &value) {
    if (!property.isFlagType())
        return ofType(value, property.metaType());
    const QMetaEnum e = property.enumerator();
    if (isText(value)) {
        bool ok = false;
        // One unknown name makes the whole text fail; no partial set is returned.
        const int bits = e.keysToValue(value.toString().toLatin1().constData(), &ok);
        return ok ? std::optional<QVariant>(bits) : std::nullopt;
    }
    // The union of all keys marks the bits a number may use: with keys 1, 2 and 4 it is 7, so 5 is
    // accepted and 8 refused. Zero, the empty set, always passes.
    quint32 all = 0;
    for (int k = 0; k < e.keyCount(); ++k)
        all |= quint32(e.value(k));
    const std::optional<long double> n = wholeNumber(value);
    if (!n || *n < 0 || *n > std::numeric_limits<quint32>::max() || (quint32(*n) & ~all))
        return std::nullopt;
    // Going through quint32 keeps the bit pattern when bit 31 is set; a direct cast of such a
    // number to int would be out of range.
    return QVariant(int(quint32(*n)));
}

std::optional<QVariant> floating(const QMetaProperty &property, const QVariant &value) {
    bool ok = false;
    const double d = value.toDouble(&ok);
    // QVariant would turn true into 1.0, so a bool is refused explicitly.
    if (!ok || value.metaType().id() == QMetaType::Bool)
        return std::nullopt;
    return ofType(QVariant(d), property.metaType());
}

// Takes whatever QVariant can show as text, so the number 12 becomes "12". The result then takes
// the form of the property: std::u16string, UTF-8 bytes for a QByteArray, or QString.
std::optional<QVariant> text(const QMetaProperty &property, const QVariant &value) {
    QString text;
    if (value.metaType() == QMetaType::fromType<std::u16string>())
        text = QString::fromStdU16String(value.value<std::u16string>());
    else if (value.isValid() && value.canConvert<QString>())
        text = value.toString();
    else
        return std::nullopt;
    if (property.metaType() == QMetaType::fromType<std::u16string>())
        return QVariant::fromValue(text.toStdU16String());
    if (property.metaType().id() == QMetaType::QByteArray)
        return QVariant(text.toUtf8());
    return QVariant(text);
}

// An object of the declared class or one derived from it, or none.
std::optional<QVariant> object(const QMetaProperty &property, const QVariant &value) {
    QObject *object = nullptr;
    if (value.metaType().flags() & QMetaType::PointerToQObject)
        object = qvariant_cast<QObject *>(value);
    else if (value.metaType() != QMetaType::fromType<std::nullptr_t>())
        return std::nullopt;
    const QMetaObject *declared = property.metaType().metaObject();
    // Null passes for each declared class. If the declared type carries no meta-object, the class
    // of an object cannot be checked and only null is accepted.
    if (object && (!declared || !object->metaObject()->inherits(declared)))
        return std::nullopt;
    // The variant must bear the declared pointer type, so it is built from the address of the
    // pointer, and the pointer is copied out of it.
    return QVariant(property.metaType(), &object);
}

// A method of the data object's own class, or an unassigned event.
std::optional<QVariant> method(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return QVariant::fromValue(TMethod{});
    if (value.metaType() != QMetaType::fromType<TMethod>())
        return std::nullopt;
    const TMethod m = value.value<TMethod>();
    // The index must lead to the same method in the object's own class. The test needs both parts;
    // a value with only one of them is passed on as it is.
    if (m.Code.isValid() && m.Data && m.Data->metaObject()->method(m.Code.methodIndex()) != m.Code)
        return std::nullopt;
    return value;
}

std::optional<QVariant> convert(const QMetaProperty &property, TTypeKind kind,
                                const QVariant &value) {
    switch (kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkInt64:
        return integer(property, value);
    case tkEnumeration:
        return enumeration(property, value);
    case tkSet:
        return set(property, value);
    case tkFloat:
        return floating(property, value);
    case tkString:
    case tkLString:
    case tkWString:
        return text(property, value);
    case tkClass:
        return object(property, value);
    case tkMethod:
        return method(value);
    case tkVariant:
        return value;
    default:
        // Arrays, records and interfaces have no looser forms: they need the property's type or a
        // conversion Qt knows.
        return ofType(value, property.metaType());
    }
}

QString describe(const QVariant &value) {
    if (!value.isValid())
        return QCoreApplication::translate("TmProp", "no value");
    if (isText(value) || value.canConvert<double>())
        return QCoreApplication::translate("TmProp", "\"%1\" (%2)")
            .arg(value.toString(), QLatin1String(value.metaType().name()));
    return QCoreApplication::translate("TmProp", "a %1")
        .arg(QLatin1String(value.metaType().name()));
}

} // namespace

void TmProp::SetPropByName(QObject *instance, const QString &name, const QVariant &value) {
    const QMetaProperty property = GetPropByName(instance, name);
    const TTypeKind kind = typeKindOf(property);
    if (!property.isValid() || kind == tkUnknown)
        return;
    const QString target = QCoreApplication::translate("TmProp", "property \"%1\" of %2")
                               .arg(QLatin1String(property.name()),
                                    QLatin1String(instance->metaObject()->className()));
    if (!property.isWritable())
        throw EPropertyError(
            QCoreApplication::translate("TmProp", "Cannot set %1: it is read-only").arg(target));
    const std::optional<QVariant> converted = convert(property, kind, value);
    if (!converted || !property.write(instance, *converted))
        throw EPropertyError(
            QCoreApplication::translate("TmProp", "Cannot set %1: %2 is not a valid %3 value")
                .arg(target, describe(value), QLatin1String(kindNames[kind])));
}
