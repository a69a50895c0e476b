/*
 * Reaches the printer and the report driver through Qt's meta-object system, by property name, and
 * checks that this agrees with their C++ readers. One table describes the printer's properties and
 * serves two purposes: a parameterized test reads and writes each row, and another test derives
 * the expected declaration order from it. Separate tests cover the error event, the key names of
 * the enumerations and the properties of the report driver.
 */
#include "report/TPgCustomReport.h"
#include "report/TPgPrinter.h"

#include <QMetaEnum>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One published property: what a fresh printer of two pages gives for it by name (the C++
// reader's value where it depends on the machine's printer), and a value written by name
// (invalid for a read-only property), with the key that names it for an enumeration.
struct PropertyCase {
    // Used both as the property's name in the lookup and as the test's suffix, so a misspelling
    // shows up as an invalid property.
    const char *name;
    std::function<QVariant(const TPgPrinter &)> reader;
    // Left invalid where the value depends on the machine; the test then compares only with the
    // reader.
    QVariant initial;
    QVariant written;
    // Null for a property that is no enumeration or is read-only, which skips the check by key.
    const char *writtenKey = nullptr;
};

void PrintTo(const PropertyCase &c, std::ostream *os) {
    *os << c.name;
}

// The order of the rows matters: ListsThePublishedPropertiesInOrder compares it with the order of
// declaration, so a new property needs its row at the matching place.
const PropertyCase propertyCases[] = {
    {"FastPrinter", [](const TPgPrinter &p) { return QVariant::fromValue(p.FastPrinter()); },
     QVariant::fromValue(Epson_FX), QVariant::fromValue(HP_Laserjet), "HP_Laserjet"},
    {"FastPort", [](const TPgPrinter &p) { return QVariant(p.FastPort()); }, QString("LPT1"),
     QString("/dev/usb/lp0")},
    {"Mode", [](const TPgPrinter &p) { return QVariant::fromValue(p.Mode()); },
     QVariant::fromValue(pmFast), QVariant::fromValue(pmWindows), "pmWindows"},
    {"Columnas", [](const TPgPrinter &p) { return QVariant(p.Columnas()); }, 80, {}},
    {"Paginas", [](const TPgPrinter &p) { return QVariant(p.Paginas()); }, 2, {}},
    {"FastFont", [](const TPgPrinter &p) { return QVariant::fromValue(p.FastFont()); },
     QVariant::fromValue(TFuente()), QVariant::fromValue(TFuente{fntBold, Comprimido})},
    {"CompanyData", [](const TPgPrinter &p) { return QVariant(p.CompanyData()); }, QString(),
     QString("Compañía S.A.")},
    {"Zoom", [](const TPgPrinter &p) { return QVariant::fromValue(p.Zoom()); },
     QVariant::fromValue(zWidth), QVariant::fromValue(zHeight), "zHeight"},
    {"Preview", [](const TPgPrinter &p) { return QVariant(p.Preview()); }, false, true},
    {"Title", [](const TPgPrinter &p) { return QVariant(p.Title()); }, QString(),
     QString("Informe")},
    // The names of the machine's printer: whatever the reader gives.
    {"WinPrinter",
     [](const TPgPrinter &p) { return QVariant(p.WinPrinter()); },
     {},
     QString("GENPDF")},
    {"WinPort",
     [](const TPgPrinter &p) { return QVariant(p.WinPort()); },
     {},
     QString("file:/tmp/out.pdf")},
    {"Copies", [](const TPgPrinter &p) { return QVariant(p.Copies()); }, 1, 3},
    {"PrintingWidth", [](const TPgPrinter &p) { return QVariant(p.PrintingWidth()); }, {}, {}},
    {"PrintingHeight", [](const TPgPrinter &p) { return QVariant(p.PrintingHeight()); }, {}, {}},
};

// Builds a new printer for each case, so a value written in one case cannot reach the next.
// Commence and NewPage make the two pages that the Paginas row expects.
class PublishedProperty : public testing::TestWithParam<PropertyCase> {
protected:
    PublishedProperty() {
        m_printer.Commence();
        m_printer.NewPage();
    }
    // For an unknown name indexOfProperty gives -1, and property(-1) yields an invalid
    // QMetaProperty, which the test catches with isValid.
    QMetaProperty metaProperty() const {
        const QMetaObject &meta = TPgPrinter::staticMetaObject;
        return meta.property(meta.indexOfProperty(GetParam().name));
    }

    TPgPrinter m_printer;
};

// Reads the value by name and compares it with the reader, then takes one of two paths: a
// read-only property must refuse the write, while a writable one must show the new value both by
// name and through the reader.
TEST_P(PublishedProperty, ReadsAndWritesByName) {
    const PropertyCase &c = GetParam();
    const QMetaProperty property = metaProperty();
    // Must come before any setProperty: with an undeclared name Qt would quietly create a dynamic
    // property that could then be read back.
    ASSERT_TRUE(property.isValid()) << c.name;
    EXPECT_TRUE(property.isReadable());

    const QVariant byName = m_printer.property(c.name);
    EXPECT_EQ(byName, c.reader(m_printer));
    if (c.initial.isValid()) {
        EXPECT_EQ(byName, c.initial);
    }

    if (!c.written.isValid()) {
        EXPECT_FALSE(property.isWritable());
        // Writes the property's own value back, so the refusal cannot be blamed on an unsuitable
        // type.
        EXPECT_FALSE(m_printer.setProperty(c.name, byName));
        EXPECT_EQ(m_printer.property(c.name), byName);
        return;
    }
    EXPECT_TRUE(property.isWritable());
    ASSERT_TRUE(m_printer.setProperty(c.name, c.written));
    EXPECT_EQ(m_printer.property(c.name), c.written);
    EXPECT_EQ(c.reader(m_printer), c.written);

    if (c.writtenKey) {
        ASSERT_TRUE(property.isEnumType());
        // Puts the first value back. Without this the reader would already give the written value,
        // and the write by key would prove nothing.
        ASSERT_TRUE(m_printer.setProperty(c.name, byName));
        // Qt turns the key into the enumeration's value during the write and refuses a key it does
        // not know.
        ASSERT_TRUE(m_printer.setProperty(c.name, QString::fromLatin1(c.writtenKey)));
        EXPECT_EQ(c.reader(m_printer), c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(TPgPrinter, PublishedProperty, testing::ValuesIn(propertyCases),
                         [](const testing::TestParamInfo<PropertyCase> &info) {
                             return std::string(info.param.name);
                         });

// Listing the names gives the published properties in the order they are declared, after the
// object's own name.
TEST(TPgPrinterProperties, ListsThePublishedPropertiesInOrder) {
    const QMetaObject &meta = TPgPrinter::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset skips what the class inherits, such as objectName from QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    QStringList expected;
    for (const PropertyCase &c : propertyCases)
        expected.append(QString::fromLatin1(c.name));
    // The error event has no row in the table because it is tested on its own, so its name is put
    // in by hand between Copies and PrintingWidth.
    expected.insert(expected.indexOf("Copies") + 1, QStringLiteral("OnPrinterError"));
    EXPECT_EQ(names, expected);
}

// A handler goes in and comes out wrapped in a QVariant. Calling the copy that was read back shows
// that it is still the same handler and passes its sender on; no printing takes place.
TEST(TPgPrinterProperties, TheErrorEventIsSetAndReadByName) {
    TPgPrinter printer;
    // Before a handler is set, the property gives an empty event, which tests as false.
    EXPECT_FALSE(printer.property("OnPrinterError").value<TNotifyEvent>());
    QObject *raisedBy = nullptr;
    const TNotifyEvent handler = [&raisedBy](QObject *Sender) { raisedBy = Sender; };
    ASSERT_TRUE(printer.setProperty("OnPrinterError", QVariant::fromValue(handler)));
    ASSERT_TRUE(printer.OnPrinterError());
    printer.property("OnPrinterError").value<TNotifyEvent>()(&printer);
    EXPECT_EQ(raisedBy, &printer);
}

// The enumerations know their names, in the order of their values.
TEST(TPgPrinterProperties, EnumerationsNameTheirValues) {
    // Gathers the keys and checks on the way that the values run 0, 1, 2 and so on without gaps.
    // It uses EXPECT because the ASSERT macros need a function that returns void.
    const auto keys = [](const QMetaEnum &e) {
        QStringList names;
        for (int i = 0; i < e.keyCount(); ++i) {
            EXPECT_EQ(e.value(i), i) << e.key(i);
            names.append(QString::fromLatin1(e.key(i)));
        }
        return names;
    };
    EXPECT_EQ(keys(QMetaEnum::fromType<TModelo>()),
              QStringList({"Cannon_F60", "Cannon_Laser", "Epson_FX", "HP_Deskjet", "HP_Laserjet",
                           "HP_Thinkjet", "IBM_Color_Jet", "IBM_PC_Graphics", "IBM_Proprinter",
                           "NEC_3500", "NEC_Pinwriter"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TPrinterMode>()), QStringList({"pmFast", "pmWindows"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TInitialZoom>()),
              QStringList({"zReal", "zWidth", "zHeight"}));
    // The position is also the bit in a TFuente: Comprimido has value 3, and its byte is 1 << 3 =
    // 8.
    EXPECT_EQ(keys(QMetaEnum::fromType<TTipoFuente>()),
              QStringList({"fntBold", "fntItalics", "fntUnderline", "Comprimido"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TLinea>()), QStringList({"Simple", "Doble"}));
    EXPECT_EQ(keys(QMetaEnum::fromType<TStatus>()),
              QStringList({"Lista", "OffLine", "SinPapel", "Apagada", "Desconocido"}));
}

} // namespace

namespace {

// The report driver's published properties by name, enumerations also by their keys.
TEST(TPgCustomReportProperties, ReadAndWriteByName) {
    // Declared before the report, so it is destroyed after the report that points to it.
    TPgPrinter printer;
    TPgCustomReport report;
    EXPECT_EQ(report.property("Printer").value<TPgPrinter *>(), nullptr);
    // The variant must carry exactly the type TPgPrinter *, which is also the type read back
    // above.
    ASSERT_TRUE(report.setProperty("Printer", QVariant::fromValue(&printer)));
    EXPECT_EQ(report.Printer(), &printer);

    EXPECT_EQ(report.property("ModoImpresion").value<TPgPrinterMode>(), rmDefault);
    ASSERT_TRUE(report.setProperty("ModoImpresion", QStringLiteral("rmWindows")));
    EXPECT_EQ(report.ModoImpresion(), rmWindows);
    EXPECT_EQ(report.property("Preview").value<TPgPreviewType>(), pDefault);
    ASSERT_TRUE(report.setProperty("Preview", QStringLiteral("pYes")));
    EXPECT_EQ(report.Preview(), pYes);

    int generated = 0;
    ASSERT_TRUE(report.setProperty(
        "OnGenerate", QVariant::fromValue(TPgProcedure([&generated] { ++generated; }))));
    // The first pair of parentheses fetches the procedure and the second calls it, so the count
    // rises without a report being generated.
    report.OnGenerate()();
    EXPECT_EQ(generated, 1);
    // Checks only that the property exists, since reading an unknown name would give an invalid
    // variant.
    EXPECT_TRUE(report.property("OnSendToExcel").isValid());
}

} // namespace
