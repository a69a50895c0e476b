/*
 * Checks how a report keeps its lists of columns and groups, which properties it publishes, and
 * what Execute() does to the printer around a run. The list tests attach, move, detach and destroy
 * columns and groups and compare titles joined with their Indice, so that order and numbering are
 * checked together. The run tests share a prepared report and a preview hook that notes the
 * printer's state while the run is going on, because Execute() puts mode, title and font back
 * before it returns. The failure tests expect an EPrinterError that carries the cause nested
 * inside it, and a printer left without pages.
 */
#include "ColumnarReportFixture.h"
#include "ReportPrinterFixture.h"
#include "support/ScriptedUserInterface.h"

#include "report/EPrinterError.h"

#include <QFile>
#include <QMetaProperty>
#include <QPointer>

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// The message of the exception nested in an EPrinterError.
QString causeOf(const EPrinterError &error) {
    // rethrow_if_nested() does nothing when the error carries no nested exception, and the result
    // is then an empty string. A nested exception of a type not caught here would pass on to the
    // caller.
    try {
        std::rethrow_if_nested(error);
    } catch (const Exception &cause) {
        return cause.Message();
    } catch (const std::exception &cause) {
        return QString::fromUtf8(cause.what());
    }
    return {};
}

// Reads the list in its stored order but takes the number from the column, so "A1" followed by
// "C2" proves both the place and the Indice. A column moved without renumbering would show up at
// once.
std::vector<QString> titles(const TPgReport &report) {
    std::vector<QString> out;
    for (const TPgReportColumn *column : report.Columns())
        out.push_back(column->Titulo() + QString::number(column->Indice()));
    return out;
}

std::vector<QString> groupTitles(const TPgReport &report) {
    std::vector<QString> out;
    for (const TPgReportGroup *group : report.Groups())
        out.push_back(group->Titulo() + QString::number(group->Indice()));
    return out;
}

// Columns A, B, C, D attached in that order; titles(...) shows each with its Indice.
class ReportLists : public testing::Test {
protected:
    // Attaching appends, so the Indice follows the order of these loops. A group title ends in a
    // digit itself: "g11" is group g1 with Indice 1.
    ReportLists() {
        for (TPgReportColumn *column : {&a, &b, &c, &d}) {
            column->setTitulo(QString(QChar(char16_t(u'A' + (column - &a)))));
            column->SetReporte(&report);
        }
        for (TPgReportGroup *group : {&g1, &g2, &g3}) {
            group->setTitulo(QStringLiteral("g%1").arg(group - &g1 + 1));
            group->SetReporte(&report);
        }
    }

    // Members are destroyed in reverse order, so the columns and groups go first, while the report
    // they leave is still alive.
    TPgReport report;
    TPgReportColumn a, b, c, d;
    TPgReportGroup g1, g2, g3;
};

TEST_F(ReportLists, AttachingNumbersFromOne) {
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "B2", "C3", "D4"}));
    EXPECT_EQ(a.Reporte(), &report);
    EXPECT_EQ(groupTitles(report), (std::vector<QString>{"g11", "g22", "g33"}));
}

// Removal closes the gap, so C goes from 3 to 2 and D from 4 to 3, and the removed column forgets
// its report and falls back to Indice 0, the value of a column attached to none.
TEST_F(ReportLists, ColumnDelRenumbersTheRest) {
    report.ColumnDel(&b);
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "C2", "D3"}));
    EXPECT_EQ(b.Indice(), 0);
    EXPECT_EQ(b.Reporte(), nullptr);
    report.GroupDel(&g1);
    EXPECT_EQ(groupTitles(report), (std::vector<QString>{"g21", "g32"}));
}

// Both places count from 1, and the expected list is the one after the move.
struct MoveCase {
    const char *name;
    int from;
    int to;
    std::vector<QString> expected;
};

void PrintTo(const MoveCase &c, std::ostream *os) {
    *os << c.name;
}

class ColumnMoves : public ReportLists, public testing::WithParamInterface<MoveCase> {};

TEST_P(ColumnMoves, ChangeIndexMovesAndRenumbers) {
    report.ColumnChangeIndex(GetParam().from, GetParam().to);
    EXPECT_EQ(titles(report), GetParam().expected);
}

// Setting the number on the column must go through the report, because the other columns have to
// be renumbered as well. Here from is also used as an index less one, so the cases keep it between
// 1 and 4.
TEST_P(ColumnMoves, WritingIndiceDoesTheSame) {
    report.Columns()[GetParam().from - 1]->SetIndice(GetParam().to);
    EXPECT_EQ(titles(report), GetParam().expected);
}

// The column is taken out and put in at its new place, and those between shift by one: moving D
// from 4 to 2 sends B to 3 and C to 4. A target of 5 or 0 is outside the list of four and leaves
// it as it was; it is not pulled to the nearest end.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColumnMoves,
    testing::Values(MoveCase{"FirstToLast", 1, 4, {"B1", "C2", "D3", "A4"}},
                    MoveCase{"LastToSecond", 4, 2, {"A1", "D2", "B3", "C4"}},
                    MoveCase{"SamePlace", 2, 2, {"A1", "B2", "C3", "D4"}},
                    MoveCase{"PastTheEnd", 2, 5, {"A1", "B2", "C3", "D4"}},
                    MoveCase{"BeforeTheFirst", 2, 0, {"A1", "B2", "C3", "D4"}}),
    [](const testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });

// The starting place is checked like the target: 7 is past the four columns, and 0 is below the
// first number.
TEST_F(ReportLists, FromAPlaceThatHoldsNoColumnNothingMoves) {
    report.ColumnChangeIndex(7, 1);
    report.ColumnChangeIndex(0, 2);
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "B2", "C3", "D4"}));
}

TEST_F(ReportLists, GroupChangeIndexMovesAndRenumbers) {
    report.GroupChangeIndex(3, 1);
    EXPECT_EQ(groupTitles(report), (std::vector<QString>{"g31", "g12", "g23"}));
    g3.SetIndice(3);
    EXPECT_EQ(groupTitles(report), (std::vector<QString>{"g11", "g22", "g33"}));
}

// A column serves one report at a time, so attaching it elsewhere first takes it out of the old
// list, whichever side the call is made on. The local report is destroyed before b and c, which
// are still attached to it, so its destructor has to let them go.
TEST_F(ReportLists, AnotherReportTakesTheColumnAway) {
    TPgReport other;
    b.SetReporte(&other);
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "C2", "D3"}));
    EXPECT_EQ(titles(other), (std::vector<QString>{"B1"}));
    other.ColumnAdd(&c); // adding directly keeps both sides in step as well
    EXPECT_EQ(c.Reporte(), &other);
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "D2"}));
    // Adding a column twice gives no duplicate; the call returns the Indice it already has.
    EXPECT_EQ(report.ColumnAdd(&a), 1); // already there: stays where it is
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "D2"}));
}

TEST_F(ReportLists, ADetachedColumnIgnoresIndice) {
    b.SetReporte(nullptr);
    b.SetIndice(1);
    EXPECT_EQ(b.Indice(), 0);
    EXPECT_EQ(titles(report), (std::vector<QString>{"A1", "C2", "D3"}));
}

// The inner scope ends before the report does, so the destructors of the column and the group must
// remove them from its lists; otherwise the report would keep pointers to dead objects.
TEST(ReportLifetime, ADestroyedColumnOrGroupLeavesItsReport) {
    TPgReport report;
    TPgReportColumn first;
    first.SetReporte(&report);
    {
        TPgReportColumn second;
        TPgReportGroup group;
        second.SetReporte(&report);
        group.SetReporte(&report);
    }
    ASSERT_EQ(report.Columns().size(), 1u);
    EXPECT_EQ(report.Columns().front(), &first);
    EXPECT_TRUE(report.Groups().empty());
}

// The opposite order of destruction: the report goes first and must clear the back pointer and the
// Indice in everything still attached to it.
TEST(ReportLifetime, ADestroyedReportDetachesItsColumnsAndGroups) {
    TPgReportColumn column;
    TPgReportGroup group;
    {
        TPgReport report;
        column.SetReporte(&report);
        group.SetReporte(&report);
    }
    EXPECT_EQ(column.Reporte(), nullptr);
    EXPECT_EQ(column.Indice(), 0);
    EXPECT_EQ(group.Reporte(), nullptr);
    column.SetIndice(2); // would reach into the destroyed report
}

// A report owns some of its columns and groups; one column it owns serves another report,
// and one column it does not own serves it.
TEST(ReportLifetime, ColumnsOwnedByTheReportGoWithIt) {
    TPgReport other;
    TPgReportColumn lent;
    auto *report = new TPgReport;
    // The constructor argument is the owner, which deletes the column, while SetReporte() names
    // the report that prints it. The two may differ, and this helper sets them apart.
    auto make = [report](const char *title, TPgReport *attachedTo) {
        auto *column = new TPgReportColumn(report);
        column->setTitulo(QLatin1String(title));
        column->SetReporte(attachedTo);
        return column;
    };
    // A QPointer becomes null when its object is destroyed, so the checks after the report is
    // deleted can see which columns went with it.
    QPointer<TPgReportColumn> first = make("A", report);
    QPointer<TPgReportColumn> second = make("B", report);
    QPointer<TPgReportColumn> elsewhere = make("X", &other);
    lent.setTitulo(QStringLiteral("L"));
    lent.SetReporte(report);
    QPointer<TPgReportGroup> group = new TPgReportGroup(report);
    group->setTitulo(QStringLiteral("g"));
    group->SetReporte(report);
    auto *groupTwo = new TPgReportGroup(report);
    groupTwo->setTitulo(QStringLiteral("h"));
    groupTwo->SetReporte(report);

    delete first;
    EXPECT_EQ(titles(*report), (std::vector<QString>{"B1", "L2"}));
    delete group;
    EXPECT_EQ(groupTitles(*report), std::vector<QString>{"h1"});
    EXPECT_EQ(titles(other), std::vector<QString>{"X1"});

    // Qt deletes child objects in the QObject destructor, after the report's own members are gone.
    // A child must therefore be detached by then, or leaving the list would touch a dead report.
    // The lent column has no such owner and is just detached.
    delete report;
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(elsewhere.isNull());
    EXPECT_TRUE(titles(other).empty()); // it left the report it served
    EXPECT_EQ(lent.Reporte(), nullptr);
    EXPECT_EQ(lent.Indice(), 0);
}

// Every published property by name, with the value a new component starts with.
struct PropertyCase {
    const char *name;
    std::function<QObject *()> make;
    // An invalid QVariant means that only the property's existence is checked. An empty QString is
    // still a valid QVariant, so the cases with QString() do compare the initial value.
    QVariant initial;
};

void PrintTo(const PropertyCase &c, std::ostream *os) {
    *os << c.name;
}

class PublishedReportProperty : public testing::TestWithParam<PropertyCase> {};

TEST_P(PublishedReportProperty, IsReachableByNameWithItsInitialValue) {
    const std::unique_ptr<QObject> object(GetParam().make());
    const QString qualified = QString::fromLatin1(GetParam().name);
    // The part before the dot tells the cases of the three classes apart, and the part after it is
    // the property's name: "Report.Lineas" gives "Lineas".
    const QByteArray property = qualified.section(QLatin1Char('.'), 1).toLatin1();
    const QMetaObject *meta = object->metaObject();
    ASSERT_GE(meta->indexOfProperty(property), 0);
    if (GetParam().initial.isValid()) {
        EXPECT_EQ(object->property(property), GetParam().initial);
    }
}

QObject *newReport() {
    return new TPgReport;
}
QObject *newColumn() {
    return new TPgReportColumn;
}
QObject *newGroup() {
    return new TPgReportGroup;
}

INSTANTIATE_TEST_SUITE_P(
    Properties, PublishedReportProperty,
    testing::Values(
        PropertyCase{"Report.Printer", newReport, {}}, PropertyCase{"Report.Lineas", newReport, 66},
        PropertyCase{"Report.MargenIzquierdo", newReport, 1},
        PropertyCase{"Report.MargenDerecho", newReport, 80},
        PropertyCase{"Report.NumerarPaginas", newReport, true},
        PropertyCase{"Report.EscribirFechaHora", newReport, true},
        PropertyCase{"Report.SeparacionDeColumnas", newReport, 1},
        PropertyCase{"Report.Titulo", newReport, QString()},
        PropertyCase{"Report.LineaDeTitulo", newReport, 3},
        PropertyCase{"Report.ColumnaDeTitulo", newReport, 0},
        PropertyCase{"Report.SubTitulo", newReport, QString()},
        PropertyCase{"Report.LineaDeSubTitulo", newReport, 4},
        PropertyCase{"Report.ColumnaDeSubTitulo", newReport, 0},
        PropertyCase{"Report.PieDePagina", newReport, QString()},
        PropertyCase{"Report.LineaDePieDePagina", newReport, 66},
        PropertyCase{"Report.ColumnaDePieDePagina", newReport, 0},
        PropertyCase{"Report.Fuente", newReport, QVariant::fromValue(TFuente())},
        PropertyCase{"Report.Preview", newReport, QVariant::fromValue(pDefault)},
        PropertyCase{"Report.ModoImpresion", newReport, QVariant::fromValue(rmDefault)},
        PropertyCase{"Report.TablaFiltro", newReport, QString()},
        PropertyCase{"Report.TablaIndice", newReport, QString()},
        PropertyCase{"Report.TablaAutoFirst", newReport, true},
        PropertyCase{"Report.OnEndQuery", newReport, {}},
        PropertyCase{"Report.OnBeginQuery", newReport, {}},
        PropertyCase{"Column.Indice", newColumn, 0}, PropertyCase{"Column.Reporte", newColumn, {}},
        PropertyCase{"Column.Titulo", newColumn, QString()},
        PropertyCase{"Column.Ancho", newColumn, 10},
        PropertyCase{"Column.SumaColumna", newColumn, false},
        PropertyCase{"Column.Formato", newColumn, QString()},
        PropertyCase{"Column.OnGetText", newColumn, {}}, PropertyCase{"Group.Indice", newGroup, 0},
        PropertyCase{"Group.Reporte", newGroup, {}},
        PropertyCase{"Group.Titulo", newGroup, QString()},
        PropertyCase{"Group.Totaliza", newGroup, false},
        PropertyCase{"Group.FormatoTotal", newGroup, QString(",0.00")},
        PropertyCase{"Group.SaltaDeHoja", newGroup, true},
        PropertyCase{"Group.TextoEncabezado", newGroup, QString()},
        PropertyCase{"Group.OnEndGroupQuery", newGroup, {}},
        PropertyCase{"Group.OnGetKey", newGroup, {}}),
    [](const testing::TestParamInfo<PropertyCase> &info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so the dot has
        // to be replaced.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// Values outside 0 to 255 are held at the limit instead of being cut to their low byte, which
// would turn 300 into 44, -4 into 252 and 256 into 0.
TEST(PublishedReportProperty, ByteValuesAreHeldAtTheNearestEnd) {
    TPgReport report;
    report.setProperty("Lineas", 300);
    EXPECT_EQ(report.Lineas(), 255);
    report.setProperty("MargenIzquierdo", -4);
    EXPECT_EQ(report.MargenIzquierdo(), 0);
    TPgReportColumn column;
    column.setProperty("Ancho", 256);
    EXPECT_EQ(column.Ancho(), 255);
}

// --- Execute and the failure path ---------------------------------------------------------

class ReportRun : public ReportPrinterFixture {
protected:
    void SetUp() override {
        ReportPrinterFixture::SetUp();
        // Takes the place of the preview window. It copies the printer's state at that moment,
        // since the mode, title, font, pages and generator are no longer there to be read once
        // Execute() returns.
        TPgPrinter::setPreviewOpener([this](TPgPrinter &printer) {
            ++m_previews;
            m_seen = {printer.Mode(), printer.Title(), printer.FastFont(), printer.Paginas(),
                      bool(printer.Generator())};
            if (m_regenerate)
                m_regenerate(printer);
        });
        // The printer gets a title and a font that differ from the report's, so a test can tell
        // whether the report's settings were applied and whether the old ones came back.
        r.m_printer.setMode(pmWindows);
        r.m_printer.setTitle(QStringLiteral("anterior"));
        r.m_printer.setFastFont({fntItalics});
        r.m_report.setTitulo(QStringLiteral("Horas"));
        r.m_report.setFuente({Comprimido});
        r.m_report.setPreview(pYes);
        r.addColumn(QStringLiteral("Usuario"), 14, 0);
        r.addColumn(QStringLiteral("Horas"), 6, 1, true, QStringLiteral("0"));
        r.m_rows = {{"ana", "2"}, {"bob", "3"}};
    }

    struct Seen {
        TPrinterMode mode = pmFast;
        QString title;
        TFuente fastFont;
        int pages = 0;
        bool generator = false;
    };

    ScriptedUserInterface m_ui;
    ColumnarReportTable r; // run against the PDF printer of ReportPrinterFixture
    int m_previews = 0;
    Seen m_seen;
    std::function<void(TPgPrinter &)> m_regenerate;
};

// printerMode is what the printer has before the run and must have again after it; whilePrinting
// is what the preview hook has to see in between.
struct ModeCase {
    const char *name;
    TPgPrinterMode modoImpresion;
    TPrinterMode printerMode;
    TPrinterMode whilePrinting;
};

void PrintTo(const ModeCase &c, std::ostream *os) {
    *os << c.name;
}

class ReportModes : public ReportRun, public testing::WithParamInterface<ModeCase> {};

TEST_P(ReportModes, ThePrinterTakesTheReportsSettingsForTheRunOnly) {
    const ModeCase &c = GetParam();
    r.m_printer.setMode(c.printerMode);
    r.m_report.setModoImpresion(c.modoImpresion);
    // An Excel sender left over from elsewhere must not outlive the run, so one is set here and
    // the last check expects it gone.
    r.m_printer.setExcelSender([] {});
    r.m_report.Execute();

    ASSERT_EQ(m_previews, 1);
    EXPECT_EQ(m_seen.mode, c.whilePrinting);
    EXPECT_EQ(m_seen.title, "Horas");
    EXPECT_EQ(m_seen.fastFont, TFuente{Comprimido});
    EXPECT_EQ(m_seen.pages, 1);
    EXPECT_TRUE(m_seen.generator);

    EXPECT_EQ(r.m_printer.Mode(), c.printerMode);
    EXPECT_EQ(r.m_printer.Title(), "anterior");
    EXPECT_EQ(r.m_printer.FastFont(), TFuente{fntItalics});
    EXPECT_EQ(r.m_printer.Paginas(), 0); // released
    EXPECT_FALSE(r.m_printer.Generator());
    EXPECT_FALSE(r.m_printer.ExcelSender());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReportModes,
    testing::Values(ModeCase{"FastForOneRun", rmFast, pmWindows, pmFast},
                    ModeCase{"WindowsForOneRun", rmWindows, pmFast, pmWindows},
                    ModeCase{"DefaultKeepsThePrinters", rmDefault, pmWindows, pmWindows}),
    [](const testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.name); });

TEST_F(ReportRun, PrintsAllPagesWithoutThePreview) {
    r.m_report.setPreview(pNo);
    r.m_report.Execute();
    EXPECT_EQ(m_previews, 0);
    // QFileInfo::size() is 0 for a file that does not exist, so this covers a missing file as well
    // as an empty one.
    EXPECT_GT(QFileInfo(pdfPath()).size(), 0);
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(ReportRun, DefaultPreviewFollowsThePrinter) {
    r.m_report.setPreview(pDefault);
    r.m_printer.setPreview(true);
    r.m_report.Execute();
    EXPECT_EQ(m_previews, 1);
}

TEST_F(ReportRun, ThePreviewGeneratesAgainWithFreshTotals) {
    QStringList before;
    // Acts as a preview whose user changes the page length: it keeps the first result, then calls
    // the generator while Execute() is still waiting for the opener to return.
    m_regenerate = [&](TPgPrinter &printer) {
        before = r.pageLines(1);
        printer.setLinesPerPage(40);
        printer.Generator()();
    };
    // This handler runs at the start of every generation. Going back to the first row is needed
    // because the first pass used them all up, and Lineas follows the printer's new page length:
    // 40 - 2 = 38.
    r.m_report.setOnBeginQuery([&] {
        r.m_next = 0;
        r.m_report.setLineas(r.m_printer.LinesPerPage() - 2);
    });
    r.m_report.Execute();
    ASSERT_EQ(m_previews, 1);
    EXPECT_EQ(before.last(), "TOTAL GENERAL  5");
    EXPECT_EQ(r.m_report.Lineas(), 38);
    EXPECT_EQ(r.m_columns[1]->Total(), 5); // not 10: the second generation starts from zero
}

TEST_F(ReportRun, WithoutAPrinterTheUserIsToldInTwoLines) {
    TPgReport report;
    TPgReportColumn column;
    // The column matters: a report without columns returns without a word, as the next test shows,
    // and the message about the printer would then not be what is tested.
    column.SetReporte(&report);
    report.Execute();
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().front().icon, QMessageBox::Critical);
    EXPECT_EQ(m_ui.messages().front().text, "El listado no está enlazado a una impresora.\n"
                                            "Consulte con el proveedor del sistema.");
}

TEST_F(ReportRun, WithoutColumnsNothingIsTouched) {
    // Walks the fixture's own list, not Columns(), because detaching a column takes it out of the
    // report's list during the loop.
    for (auto &column : r.m_columns)
        column->SetReporte(nullptr);
    // A page from an earlier job shows that nothing was cleared: Execute() has to return before it
    // starts new pages, changes the title or asks for data.
    r.m_printer.Commence();
    r.m_printer.setLineStd(1, 1, QStringLiteral("de antes"));
    r.m_report.Execute();
    EXPECT_EQ(m_previews, 0);
    EXPECT_EQ(r.m_printer.Paginas(), 1);
    EXPECT_EQ(r.m_printer.Title(), "anterior");
    EXPECT_EQ(r.m_printer.FastFont(), TFuente{fntItalics});
    EXPECT_FALSE(r.m_printer.Generator());
    EXPECT_EQ(r.m_endQueries, 0);
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

// Failures while generating: the pages go, EPrinterError carries the cause.
struct FailureCase {
    const char *name;
    std::function<void(ColumnarReportTable &)> arrange;
    const char *cause;
    // Tells the layout errors from the data errors. Columns and rows that cannot fit are found
    // before the first row is asked for, so those cases expect no end query at all.
    bool laidOut; // whether the data was asked for before the failure
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class ReportFailures : public ReportRun, public testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFailures, ReleaseThePagesAndRaiseEPrinterError) {
    GetParam().arrange(r);
    // The page written here must be gone afterwards: a failed run leaves the printer with no
    // pages, neither half-made ones nor the earlier ones.
    r.m_printer.Commence();
    r.m_printer.setLineStd(1, 1, QStringLiteral("de antes"));
    try {
        r.m_report.Execute();
        // FAIL() records the failure and returns from the test, so the checks below are not
        // reached when nothing is thrown.
        FAIL() << "no EPrinterError";
    } catch (const EPrinterError &error) {
        EXPECT_EQ(error.Message(), "No se ha podido generar la impresión.");
        EXPECT_EQ(causeOf(error), QString::fromUtf8(GetParam().cause));
    }
    EXPECT_EQ(r.m_printer.Paginas(), 0);
    EXPECT_EQ(r.m_endQueries > 0, GetParam().laidOut);
    EXPECT_EQ(m_previews, 0);
    EXPECT_FALSE(r.m_printer.Generator());
    EXPECT_EQ(r.m_printer.Title(), "anterior");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReportFailures,
    testing::Values(
        FailureCase{"ACellEventFails",
                    [](ColumnarReportTable &f) {
                        // The row has to be fetched before its cell text is asked for, which is
                        // why this case counts as laid out. The runtime_error ends up as the
                        // nested cause, read through what().
                        f.m_columns[0]->SetTextEvent(
                            [](QString &) { throw std::runtime_error("sin datos"); });
                    },
                    "sin datos", true},
        // 1 + 10 + 1 + 240 + 1 = 253 for the third column; the fourth would start at 256.
        FailureCase{"AColumnStartingPastTheLastCell",
                    [](ColumnarReportTable &f) {
                        f.m_columns[0]->setAncho(10);
                        f.m_columns[1]->setAncho(240);
                        f.addColumn(QStringLiteral("Tres"), 2, 0);
                        f.addColumn(QStringLiteral("Cuatro"), 2, 0);
                    },
                    "La columna 4 («Cuatro») empezaría en la columna 256; la última columna de "
                    "la hoja es la 255.",
                    false},
        FailureCase{"AColumnPastTheLastCellTitledWithAPlaceMarker",
                    [](ColumnarReportTable &f) {
                        f.m_columns[0]->setAncho(10);
                        f.m_columns[1]->setAncho(240);
                        f.addColumn(QStringLiteral("Tres"), 2, 0);
                        // The title contains what QString::arg() takes for a place marker. If the
                        // message were built by chained arg() calls, a later one would replace the
                        // %3 inside the title, so the title has to come out unchanged.
                        f.addColumn(QStringLiteral("Al %3"), 2, 0);
                    },
                    "La columna 4 («Al %3») empezaría en la columna 256; la última columna de "
                    "la hoja es la 255.",
                    false},
        FailureCase{"ABodyStartingPastTheLastRow",
                    [](ColumnarReportTable &f) {
                        f.m_report.setSubTitulo(QStringLiteral("abajo"));
                        // The headings go two rows below the subtitle and the body one row below
                        // them: 253 + 2 = 255 still exists, 256 does not.
                        f.m_report.setLineaDeSubTitulo(253);
                    },
                    "El cuerpo del listado empezaría en la fila 256; la última fila de la hoja "
                    "es la 255.",
                    false}),
    [](const testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// The limits from the other side: one row less for the subtitle than in the failing case, and a
// third column on 253 with no fourth after it, must still print.
TEST_F(ReportRun, TheLastCellsAreStillAllowed) {
    r.m_columns[0]->setAncho(10);
    r.m_columns[1]->setAncho(240);
    r.addColumn(QStringLiteral("Tres"), 2, 0); // starts at 253
    r.m_report.setSubTitulo(QStringLiteral("abajo"));
    r.m_report.setLineaDeSubTitulo(252); // headings on 254, the body from 255
    r.m_report.setLineas(255);
    r.m_report.Generate();
    EXPECT_EQ(r.m_columns[2]->StartColumn(), 253);
    // The heading is cut to 2 + 1 - 1 = 2 characters, and index 252 is column 253, so "Tr" ends
    // the line.
    EXPECT_EQ(r.line(1, 254).mid(252), "Tr");
}

TEST_F(ReportRun, ASourceThatNeverEndsIsStopped) {
    // This handler replaces the fixture's own, so it has to count the calls and supply the current
    // row itself.
    r.m_report.SetEndQueryEvent([this](bool &EndReport) {
        ++r.m_endQueries;
        EndReport = false;
        r.m_current = {QStringLiteral("x"), QStringLiteral("1")};
    });
    try {
        r.m_report.Generate();
        FAIL() << "no EPrinterError";
    } catch (const EPrinterError &error) {
        EXPECT_EQ(error.Message(), "No se ha podido generar la impresión.");
        EXPECT_EQ(causeOf(error),
                  "Los datos del listado no terminaron después de 1,000,000 filas.");
    }
    // The limit is found on the call after the last permitted row: 1,000,000 rows are accepted,
    // and the next "not finished" ends the run. A source of exactly that many rows would say so on
    // this call.
    EXPECT_EQ(r.m_endQueries, TPgReport::MaxFilas + 1);
    EXPECT_EQ(r.m_printer.Paginas(), 0);
}

} // namespace

namespace {

TEST_F(ReportRun, TextModeForOneRunPrintsThePagesToTheFastPort) {
    // The fast port is given as a file path, so what would go to a text printer can be read back
    // from disk.
    const QString port = folder() + QStringLiteral("/report.prn");
    r.m_printer.SetFastPuerto(port);
    r.m_report.setModoImpresion(rmFast);
    r.m_report.setPreview(pNo);
    r.m_report.Execute();

    QFile file(port);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Pag. 001")) << text.toStdString();
    EXPECT_TRUE(text.contains("ana")) << text.toStdString();
    // The text holds the sum of both rows, 2 + 3, so the complete report reached the port and not
    // just its header. If a check fails, the whole text is printed with it.
    EXPECT_TRUE(text.contains("TOTAL GENERAL  5")) << text.toStdString();
    // Text mode was the report's wish for one run; the printer is back in its own mode afterwards.
    EXPECT_EQ(r.m_printer.Mode(), pmWindows);
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

} // namespace
