#include "CliFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Every shared object one run of jotrix-log loaded, by file name, from the dynamic loader's
// own account of the run: what it linked and what it opened later on.
QStringList loadedLibraries(const CliFixture &fixture, QStringList arguments) {
    for (QString &argument : arguments) {
        if (argument == u"LOG")
            argument = fixture.logPath();
        else if (argument.startsWith(u"OUT."))
            argument = fixture.path("out") + argument.mid(3);
    }
    QTemporaryDir trace;
    QProcessEnvironment environment = LogRun::environment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), trace.filePath(QStringLiteral("ld")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(LogRun::program(), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    // Done, or done with problems found (check), but never stopped by an error.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_LT(process.exitCode(), 2) << process.readAllStandardError().toStdString();

    QStringList loaded;
    const QDir traceDir(trace.path());
    for (const QString &name : traceDir.entryList(QDir::Files)) {
        const QByteArray text = CliFixture::read(traceDir.filePath(name));
        static const QRegularExpression opened(QStringLiteral("file=(\\S+) +\\[\\d+\\]; +"
                                                              "(?:needed|dynamically loaded)"));
        for (const QRegularExpressionMatch &match : opened.globalMatch(QString::fromUtf8(text)))
            loaded.append(QFileInfo(match.captured(1)).fileName());
    }
    EXPECT_FALSE(loaded.isEmpty()) << "the loader told nothing";
    return loaded;
}

const QStringList drawingLibraries{
    QStringLiteral("libQt6Widgets.so.6"),    QStringLiteral("libQt6PrintSupport.so.6"),
    QStringLiteral("libcups.so.2"),          QStringLiteral("libjotrix.so"),
    QStringLiteral("libjotrix_platform.so"), QStringLiteral("libjotrix_log_drawing.so")};

// What Qt Gui brings with it: the bus, fonts, GL and the X connection, none of which reading,
// writing or merging a log needs.
const QStringList guiLibraries{
    QStringLiteral("libjotrix_drawing.so"), QStringLiteral("libQt6Gui.so.6"),
    QStringLiteral("libQt6DBus.so.6"),      QStringLiteral("libfontconfig.so.1"),
    QStringLiteral("libfreetype.so.6"),     QStringLiteral("libEGL.so.1"),
    QStringLiteral("libGLX.so.0"),          QStringLiteral("libOpenGL.so.0"),
    QStringLiteral("libxcb.so.1")};

// The .xlsx writer's module and what it brings (Qt Core has zlib already).
const QStringList workbookLibraries{
    QStringLiteral("libjotrix_workbook.so"), QStringLiteral("libxlsxwriter.so.4"),
    QStringLiteral("libminizip.so.1"), QStringLiteral("libcrypto.so.3")};

struct Run {
    const char *name;
    QStringList arguments;
    bool writesWorkbook = false;
};

void PrintTo(const Run &run, std::ostream *out) {
    *out << run.name;
}

class CommandsThatDrawNothing : public testing::TestWithParam<Run> {};

// The commands that only read, write or merge logs run on the core, which needs Qt Core alone:
// no Qt Gui, no widgets, no printing and none of the package's windows are ever loaded.
TEST_P(CommandsThatDrawNothing, LoadTheCoreAloneWithoutQtGui) {
    CliFixture fixture;
    const QStringList loaded = loadedLibraries(fixture, GetParam().arguments);
    EXPECT_TRUE(loaded.contains(QStringLiteral("libjotrix_core.so")))
        << loaded.join(u' ').toStdString();
    for (const QString &library : drawingLibraries + guiLibraries)
        EXPECT_FALSE(loaded.contains(library)) << library.toStdString();
    // Only a workbook loads the writer of workbooks.
    for (const QString &library : workbookLibraries)
        EXPECT_EQ(loaded.contains(library), GetParam().writesWorkbook) << library.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandsThatDrawNothing,
    testing::Values(Run{"Version", {"--version"}}, Run{"Help", {"--help"}},
                    Run{"List", {"list", "LOG"}},
                    Run{"ListCsv", {"list", "LOG", "--format", "csv"}},
                    Run{"ExportCsv", {"export", "LOG", "--to", "OUT.csv"}},
                    Run{"ExportText", {"export", "LOG", "--to", "OUT.txt"}},
                    Run{"ExportXls", {"export", "LOG", "--to", "OUT.xls"}},
                    Run{"ExportXlsx", {"export", "LOG", "--to", "OUT.xlsx"}, true},
                    Run{"Summary", {"summary", "LOG"}}, Run{"Check", {"check", "LOG"}},
                    Run{"Merge", {"merge", "LOG", "LOG", "LOG"}},
                    Run{"Add", {"add", "LOG", "--unit", "main", "a note"}}),
    [](const testing::TestParamInfo<Run> &info) { return std::string(info.param.name); });

// A report into a PDF file loads the part that draws, and with it widgets and printing.
TEST(CommandsThatDraw, LoadTheDrawingPartOnlyWhenRun) {
    CliFixture fixture;
    const QStringList loaded = loadedLibraries(fixture, {"export", "LOG", "--to", "OUT.pdf"});
    for (const char *library : {"libjotrix_log_drawing.so", "libjotrix_drawing.so",
                                "libQt6Gui.so.6", "libQt6Widgets.so.6", "libQt6PrintSupport.so.6"})
        EXPECT_TRUE(loaded.contains(QLatin1String(library))) << library;
    EXPECT_TRUE(QFileInfo(fixture.path("out.pdf")).size() > 0);
}

// Without its module beside the core, an export to .xlsx fails with an error naming the module;
// it neither crashes nor leaves a file.
TEST(CommandsThatWriteAWorkbook, TellWhichModuleIsMissing) {
    CliFixture fixture;
    QTemporaryDir lonely;
    const QString program = lonely.filePath(QStringLiteral("jotrix-log"));
    ASSERT_TRUE(QFile::copy(LogRun::program(), program));
    ASSERT_TRUE(QFile::copy(
        QFileInfo(LogRun::program()).dir().filePath(QStringLiteral("libjotrix_core.so")),
        lonely.filePath(QStringLiteral("libjotrix_core.so"))));
    const QString target = fixture.path("out.xlsx");
    QProcess process;
    process.setProcessEnvironment(LogRun::environment());
    process.start(program,
                  {QStringLiteral("export"), fixture.logPath(), QStringLiteral("--to"), target});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 2) << errors.toStdString();
    EXPECT_TRUE(errors.contains(
        QStringLiteral("cannot load the part that writes workbooks: %1: cannot open shared object "
                       "file")
            .arg(lonely.filePath(QStringLiteral("libjotrix_workbook.so")))))
        << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
