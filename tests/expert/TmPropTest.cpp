/*
 * Checks how TmProp maps Qt meta-properties to type kinds, lists them as text and writes them by
 * name. One object, TKinds, declares a property for each kind, and two tables drive the
 * parameterised tests: dumpCases gives the exact lines of a dump, setCases a value and either the
 * result or a refusal. Each test makes a new TKinds, so the default values of its fields are part
 * of what the tables expect. The remaining tests cover invalid descriptors, unknown names and null
 * objects.
 */
#include "expert/TmProp.h"
#include "expert/EPropertyError.h"
#include "expert/TTypeKind.h"
#include "platform/rtl/TMethod.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <gtest/gtest.h>

#include <string>

// One published property of each kind the mapping reaches.
class TKinds : public QObject {
    Q_OBJECT
public:
    // Q_ENUM registers the member names with the meta-object; without it the dump could not list
    // stCircle to stTriangle, nor could a value be set by name.
    enum TShape { stCircle, stSquare, stTriangle };
    Q_ENUM(TShape)
    enum TStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
    Q_DECLARE_FLAGS(TStyles, TStyle)
    Q_FLAG(TStyles)
    enum TBit { bLow = 1 };
    Q_DECLARE_FLAGS(TBits, TBit) // not registered: a set without member names

    Q_PROPERTY(int Tag MEMBER Tag)
    Q_PROPERTY(char Letter MEMBER Letter)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(TShape Shape MEMBER Shape)
    Q_PROPERTY(double Ratio MEMBER Ratio)
    Q_PROPERTY(QByteArray Raw MEMBER Raw)
    Q_PROPERTY(TStyles Styles READ styles WRITE setStyles)
    Q_PROPERTY(TBits Bits MEMBER Bits)
    Q_PROPERTY(TKinds *Buddy MEMBER Buddy)
    Q_PROPERTY(QObject *Root MEMBER Root)
    Q_PROPERTY(TMethod OnChange MEMBER OnChange)
    Q_PROPERTY(QChar Initial MEMBER Initial)
    Q_PROPERTY(char16_t Sign MEMBER Sign)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(std::u16string Wide MEMBER Wide)
    Q_PROPERTY(QVariant Data MEMBER Data)
    Q_PROPERTY(QPoint Place MEMBER Place)
    Q_PROPERTY(QPointer<QObject> Peer MEMBER Peer)
    Q_PROPERTY(qint64 Size64 MEMBER Size64)
    Q_PROPERTY(QStringList Items MEMBER Items)
    Q_PROPERTY(void *Opaque MEMBER Opaque)
    Q_PROPERTY(int Count READ count)

public:
    TStyles styles() const { return Styles; }
    void setStyles(TStyles value) { Styles = value; }
    // Count has no WRITE function, which makes it the read-only property that setCases expects to
    // be refused.
    int count() const { return 3; }
    // Q_INVOKABLE puts the method into the meta-object, so that indexOfMethod("Changed()") can
    // find it when a test fills OnChange.
    Q_INVOKABLE void Changed() {}

    int Tag = -7;
    char Letter = 'A';
    bool Visible = true;
    TShape Shape = stSquare;
    double Ratio = 1.5;
    QByteArray Raw = "abc";
    // Bits 1 and 4 give the value 5: the first and third members are in the set and the second is
    // not, as the dump must show.
    TStyles Styles = TStyles(fsBold | fsUnderline);
    // Sets the lowest and the highest of the 32 bits, so a loop that stopped one bit early would
    // miss 31.
    TBits Bits = TBits::fromInt(int(0x80000001u));
    TKinds *Buddy = nullptr;
    QObject *Root = nullptr;
    TMethod OnChange;
    QChar Initial = QLatin1Char('B');
    char16_t Sign = u'\u20AC';
    QString Caption = QStringLiteral("Hello");
    std::u16string Wide = u"wide";
    QVariant Data = 42;
    QPoint Place{3, 4};
    QPointer<QObject> Peer;
    // 2 to the power of 40 does not fit into 32 bits, so a value cut to an int on its way to the
    // text would show.
    qint64 Size64 = qint64(1) << 40;
    QStringList Items{"x"};
    void *Opaque = nullptr;
};

namespace {

using Dump = void (*)(QObject *, const QMetaProperty &, QStringList &);

// Without a dump function the text comes from GetPropInfoListByName, which picks the dump by the
// property's kind. With one, the descriptor is looked up here and handed to that function
// directly, whatever the kind.
QStringList dumpOf(TKinds &object, const char *name, Dump dump = nullptr) {
    QStringList list;
    if (dump)
        dump(&object, TmProp::GetPropByName(&object, QLatin1String(name)), list);
    else
        TmProp::GetPropInfoListByName(&object, QLatin1String(name), list);
    return list;
}

struct DumpCase {
    const char *what;
    const char *property;
    // Compared separately from the lines, because the text does not always tell kinds apart:
    // tkString and tkLString both print "String".
    TTypeKind kind;
    QStringList lines; // after the property line
    std::function<void(TKinds &)> prepare = nullptr;
    Dump dump = nullptr; // the dump of the property's kind unless given
};

// GoogleTest finds this overload through the argument's type and prints the row's name for a
// failing parameter instead of its raw bytes.
void PrintTo(const DumpCase &c, std::ostream *os) {
    *os << c.what;
}

// Has to stay above dumpCases, which uses it while being filled: objects at namespace scope in one
// source file are initialised in the order of their definitions.
const QString maxSize = QString::number(std::numeric_limits<qsizetype>::max());

// Lines are compared exactly, down to the indentation, which is not uniform: Record and Unknown
// indent their kind line by two spaces, the others by four. A bool is listed as an enumeration of
// False and True, and characters print their code, so 'A' gives 65. A class property describes its
// declared class, so a null pointer still prints TKinds.
const DumpCase dumpCases[] = {
    {"Integer", "Tag", tkInteger, {"    TypeKind: Integer", "    Value: -7"}},
    {"CharA", "Letter", tkChar, {"    TypeKind: Char", "    Value: 65"}},
    {"BooleanVisible",
     "Visible",
     tkEnumeration,
     {"    TypeKind: Enumeration", "    Value: True", "    Enums: 0 False", "    Enums: 1 True"}},
    {"Enumeration",
     "Shape",
     tkEnumeration,
     {"    TypeKind: Enumeration", "    Value: stSquare", "    Enums: 0 stCircle",
      "    Enums: 1 stSquare", "    Enums: 2 stTriangle"}},
    {"Float", "Ratio", tkFloat, {"    TypeKind: Float", "    Value: 1.5"}},
    {"FloatInExponentForm",
     "Ratio",
     tkFloat,
     {"    TypeKind: Float", "    Value: 1.25E20"},
     [](TKinds &o) { o.Ratio = 1.25e20; }},
    {"ShortString",
     "Raw",
     tkString,
     {"    TypeKind: String", "    Value: abc", "    MaxSize: " + maxSize}},
    {"SetOfFirstAndThird",
     "Styles",
     tkSet,
     {"    TypeKind: Set", "    Value: 5", "    In Set: 0 fsBold", "    Not In Set: 1 fsItalic",
      "    In Set: 2 fsUnderline"}},
    // Bit 31 counts like the others, and the 32 bits read as a signed number.
    {"SetWithoutMemberNames",
     "Bits",
     tkSet,
     {"    TypeKind: Set", "    Value: -2147483647", "    InSet: 0", "    InSet: 31"}},
    {"DeclaredClassNotTheObjectHeld",
     "Buddy",
     tkClass,
     {"    TypeKind: Class", "    ClassName: TKinds UnitName: TKinds.h",
      "    ClassParent: QObject"},
     [](TKinds &o) { o.Buddy = nullptr; }},
    {"ClassWithoutParent",
     "Root",
     tkClass,
     {"    TypeKind: Class", "    ClassName: QObject UnitName: QObject", "    ClassParent: "}},
    {"MethodNil", "OnChange", tkMethod, {"    TypeKind: Method", "    Value: nil"}},
    {"MethodAssigned",
     "OnChange",
     tkMethod,
     {"    TypeKind: Method", "    CodeValue: Changed", "    DataValue: TKinds"},
     [](TKinds &o) {
         // A method value pairs the meta-method with the object it belongs to; the dump prints the
         // method's name and the object's class name.
         o.OnChange = {o.metaObject()->method(o.metaObject()->indexOfMethod("Changed()")), &o};
     }},
    {"MethodCodeWithoutData",
     "OnChange",
     tkMethod,
     {"    TypeKind: Method"},
     [](TKinds &o) {
         // With a method but no object the dump prints neither the two values nor nil, only the
         // kind line.
         o.OnChange = {o.metaObject()->method(o.metaObject()->indexOfMethod("Changed()")), nullptr};
     }},
    {"WideChar", "Initial", tkWChar, {"    TypeKind: WChar", "    Value: 66"}},
    {"WideCharOfChar16", "Sign", tkWChar, {"    TypeKind: WChar", "    Value: 8364"}},
    {"LongString", "Caption", tkLString, {"    TypeKind: String", "    Value: Hello"}},
    {"WideString", "Wide", tkWString, {"    TypeKind: WString", "    Value: wide"}},
    {"Variant", "Data", tkVariant, {"    TypeKind: Variant", "  Value: 42"}},
    {"Record", "Place", tkRecord, {"  TypeKind: Record"}},
    {"Interface", "Peer", tkInterface, {"    TypeKind: Interface"}},
    {"Int64", "Size64", tkInt64, {"    TypeKind: Int64", "    Value: 1099511627776"}},
    {"DynamicArray", "Items", tkDynArray, {"    TypeKind: DynArray"}},
    {"Unknown", "Opaque", tkUnknown, {"  TypeKind: Unknown"}},
    {"ArrayDumpOfAnyProperty",
     "Items",
     tkDynArray,
     {"    TypeKind: Array"},
     nullptr,
     &TmProp::procTkArray},
};

class PropertyDump : public testing::TestWithParam<DumpCase> {};

TEST_P(PropertyDump, GivesTheLinesOfItsKind) {
    const DumpCase &c = GetParam();
    TKinds object;
    TKinds other;
    // Buddy starts out as null in TKinds, so it is given an object before prepare runs; the row
    // about the declared class then sets it back to null on purpose.
    object.Buddy = &other;
    if (c.prepare)
        c.prepare(object);
    EXPECT_EQ(typeKindOf(TmProp::GetPropByName(&object, QLatin1String(c.property))), c.kind);
    EXPECT_EQ(dumpOf(object, c.property, c.dump),
              QStringList{QStringLiteral("  property: ") + QLatin1String(c.property)} + c.lines);
}

// The name of each row becomes part of the test's name, so it must be unique within its table and
// consist of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Kinds, PropertyDump, testing::ValuesIn(dumpCases),
                         [](const auto &info) { return std::string(info.param.what); });

// A default-constructed QMetaProperty is invalid and has an empty name, so the property line ends
// after the colon. Each dump must cope with this and still name its kind.
TEST(TmProp, DumpsWithoutDescriptorGiveTheirKindLineOnly) {
    const struct {
        Dump dump;
        const char *kindLine;
    } rows[] = {
        {&TmProp::procTkUnknown, "  TypeKind: Unknown"},
        {&TmProp::procTkInteger, "    TypeKind: Integer"},
        {&TmProp::procTkChar, "    TypeKind: Char"},
        {&TmProp::procTkEnumeration, "    TypeKind: Enumeration"},
        {&TmProp::procTkFloat, "    TypeKind: Float"},
        {&TmProp::procTkString, "    TypeKind: String"},
        {&TmProp::procTkSet, "    TypeKind: Set"},
        {&TmProp::procTkClass, "    TypeKind: Class"},
        {&TmProp::procTkMethod, "    TypeKind: Method"},
        {&TmProp::procTkWChar, "    TypeKind: WChar"},
        {&TmProp::procTkLString, "    TypeKind: String"},
        {&TmProp::procTkWString, "    TypeKind: WString"},
        {&TmProp::procTkVariant, "    TypeKind: Variant"},
        {&TmProp::procTkArray, "    TypeKind: Array"},
        {&TmProp::procTkRecord, "  TypeKind: Record"},
        {&TmProp::procTkInterface, "    TypeKind: Interface"},
        {&TmProp::procTkInt64, "    TypeKind: Int64"},
        {&TmProp::procTkDynArray, "    TypeKind: DynArray"},
    };
    TKinds object;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kindLine);
        QStringList list;
        row.dump(&object, QMetaProperty(), list);
        QStringList expected{"  property: ", row.kindLine};
        // The float dump is the exception among these rows: it writes a value line even here, and
        // the value that cannot be read comes out as 0.
        if (row.dump == &TmProp::procTkFloat)
            expected.append(QStringLiteral("    Value: 0"));
        EXPECT_EQ(list, expected);
    }
}

// The name is matched without regard to case, but the dump prints it as declared: asking for "tag"
// gives "Tag". Dumps add to the list and leave "kept" in front, and an unknown name adds nothing,
// so the two successful calls leave two identical blocks.
TEST(TmProp, LookupIgnoresCaseAndDumpsAppend) {
    TKinds object;
    EXPECT_EQ(QByteArray(TmProp::GetPropByName(&object, QStringLiteral("tAG")).name()), "Tag");
    EXPECT_FALSE(TmProp::GetPropByName(&object, QStringLiteral("NoSuch")).isValid());
    EXPECT_FALSE(TmProp::GetPropByName(nullptr, QStringLiteral("Tag")).isValid());

    QStringList list{"kept"};
    TmProp::GetPropInfoListByName(&object, QStringLiteral("tag"), list);
    TmProp::GetPropInfoListByName(&object, QStringLiteral("NoSuch"), list);
    TmProp::GetPropInfoListByName(&object, QStringLiteral("Tag"), list);
    const QStringList once{"  property: Tag", "    TypeKind: Integer", "    Value: -7"};
    EXPECT_EQ(list, QStringList{"kept"} + once + once);
}

// Unlike the dumps, GetPropNames clears the list first, and a null object leaves it empty.
// Inherited properties come before the class's own, so objectName from QObject is at 0 and Tag,
// the first one declared in TKinds, at 1.
TEST(TmProp, PropertyNamesReplaceTheListBaseClassFirst) {
    QStringList list{"old"};
    QObject plain;
    TmProp::GetPropNames(&plain, list);
    EXPECT_EQ(list, QStringList{"objectName"}); // all a class without properties of its own has
    TKinds object;
    TmProp::GetPropNames(&object, list);
    EXPECT_EQ(list.value(0), "objectName");
    EXPECT_EQ(list.value(1), "Tag");
    EXPECT_EQ(list.size(), object.metaObject()->propertyCount());
    TmProp::GetPropNames(nullptr, list);
    EXPECT_TRUE(list.isEmpty());
}

struct SetCase {
    const char *what;
    const char *property;
    QVariant value;
    QVariant expected; // the property's value afterwards; invalid: the value is refused
};

void PrintTo(const SetCase &c, std::ostream *os) {
    *os << c.what;
}

// A function-local static is created at first use, so its address is valid when setCases stores it
// during start-up, and it stays valid while the tests run.
TKinds &otherKinds() {
    static TKinds other;
    return other;
}

QObject &plainObject() {
    static QObject plain;
    return plain;
}

// An empty expected value means refusal. Conversions are accepted only if nothing is lost: "34"
// becomes 34, but 1.5 and 2 to the power of 40 are no values for an int. A set takes only bits of
// its members, here 1, 2 and 4, so 3 is accepted and 8 is not; "fsItalic|fsUnderline" gives 2 + 4
// = 6. A class property takes null or an object of its declared class, so a plain QObject is
// refused for Buddy.
const SetCase setCases[] = {
    {"IntegerFromNumber", "Tag", 12, 12},
    {"IntegerFromDigits", "Tag", QStringLiteral("34"), 34},
    {"IntegerNotFromFraction", "Tag", 1.5, {}},
    {"IntegerNotFromWords", "Tag", QStringLiteral("abc"), {}},
    {"IntegerNotBeyondItsRange", "Tag", qint64(1) << 40, {}},
    {"CharFromCode", "Letter", 66, QVariant::fromValue('B')},
    {"CharNotBeyond255", "Letter", 300, {}},
    {"BooleanFromMemberName", "Visible", QStringLiteral("false"), false},
    {"BooleanNotFromTwo", "Visible", 2, {}},
    {"EnumerationFromMemberName", "Shape", QStringLiteral("stTriangle"),
     QVariant::fromValue(TKinds::stTriangle)},
    {"EnumerationNotFromANonMember", "Shape", 7, {}},
    {"SetFromBits", "Styles", 3, QVariant::fromValue(TKinds::TStyles(3))},
    {"SetFromNames", "Styles", QStringLiteral("fsItalic|fsUnderline"),
     QVariant::fromValue(TKinds::TStyles(6))},
    {"SetNotWithABitOfNoMember", "Styles", 8, {}},
    {"FloatFromText", "Ratio", QStringLiteral("2.25"), 2.25},
    {"FloatNotFromAPoint", "Ratio", QPoint(1, 2), {}},
    {"StringFromNumber", "Caption", 42, QStringLiteral("42")},
    {"StringNotFromAPoint", "Caption", QPoint(1, 2), {}},
    {"WideStringFromText", "Wide", QStringLiteral("ab"),
     QVariant::fromValue(std::u16string(u"ab"))},
    {"ClassFromDerivedObject", "Buddy", QVariant::fromValue(&otherKinds()),
     QVariant::fromValue(&otherKinds())},
    {"ClassNotFromAnObjectOfAnotherClass", "Buddy", QVariant::fromValue(&plainObject()), {}},
    {"ClassFromNone", "Root", QVariant::fromValue(nullptr),
     QVariant::fromValue(static_cast<QObject *>(nullptr))},
    {"MethodNotFromNumber", "OnChange", 1, {}},
    {"VariantTakesAnything", "Data", QPoint(1, 2), QPoint(1, 2)},
    {"Int64FromDigits", "Size64", QStringLiteral("-5"), qint64(-5)},
    {"RecordOfItsType", "Place", QPoint(5, 6), QPoint(5, 6)},
    {"RecordNotFromText", "Place", QStringLiteral("abc"), {}},
    {"ReadOnlyIsRefused", "Count", 5, {}},
};

class SetProperty : public testing::TestWithParam<SetCase> {};

TEST_P(SetProperty, WritesAValueOfTheKindElseChangesNothing) {
    const SetCase &c = GetParam();
    TKinds object;
    // Root is null by default, so without this the row that writes null to it would pass even if
    // nothing were written.
    object.Root = &object;
    const QVariant before = object.property(c.property);
    if (c.expected.isValid()) {
        TmProp::SetPropByName(&object, QLatin1String(c.property), c.value);
        EXPECT_EQ(object.property(c.property), c.expected);
    } else {
        try {
            TmProp::SetPropByName(&object, QLatin1String(c.property), c.value);
            // Reached only if the value was accepted without an error. It records the failure and
            // goes on, so the comparison below still tells whether the property changed.
            ADD_FAILURE() << "no error";
        } catch (const EPropertyError &error) {
            // The message must name the property, so that whoever catches the error can tell which
            // one refused its value.
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.property)))
                << error.Message().toStdString();
        }
        EXPECT_EQ(object.property(c.property), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SetProperty, testing::ValuesIn(setCases),
                         [](const auto &info) { return std::string(info.param.what); });

// These two cases are ignored silently, in contrast to a value of the wrong kind, which raises
// EPropertyError. The last call shows that a method value is written once the name, again in any
// case, and the type match.
TEST(TmProp, SetByUnknownNameOrOfUnknownKindWritesNothing) {
    TKinds object;
    // Gives the pointer written to Opaque an address that is not null, so that a write would
    // differ from the initial value.
    int marker = 0;
    EXPECT_NO_THROW(TmProp::SetPropByName(&object, QStringLiteral("NoSuch"), 1));
    EXPECT_NO_THROW(TmProp::SetPropByName(&object, QStringLiteral("Opaque"),
                                          QVariant::fromValue(static_cast<void *>(&marker))));
    EXPECT_EQ(object.Opaque, nullptr);
    TmProp::SetPropByName(
        &object, QStringLiteral("onchange"),
        QVariant::fromValue(
            TMethod{object.metaObject()->method(object.metaObject()->indexOfMethod("Changed()")),
                    &object}));
    EXPECT_EQ(object.OnChange.Data, &object);
}

} // namespace

#include "TmPropTest.moc"
